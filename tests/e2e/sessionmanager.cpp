// SPDX-License-Identifier: GPL-3.0-or-later
// A session manager for tests: the X session management protocol's server
// side, enough to end a session as a desktop's logout does. It listens on a
// local socket only, starts the program given with SESSION_MANAGER set, and
// takes commands on standard input, one a line:
//
//   save   ask the client to save itself, as at a logout; prints "saved" when it has
//   die    tell it to end; prints "closed" when its connection has closed
//   wait   wait for the program to end; prints "exited STATUS"
//
// sessionmanager PROGRAM [ARGUMENT...]
#include <X11/ICE/ICElib.h>
#include <X11/SM/SMlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

namespace {

IceListenObj *s_listeners = nullptr;
int s_listenerCount = 0;
IceConn s_ice = nullptr;
SmsConn s_client = nullptr;
bool s_registered = false;

void Say(const char *what)
{
    std::printf("%s\n", what);
    std::fflush(stdout);
}

Status RegisterClient(SmsConn conn, SmPointer, char *previousId)
{
    std::free(previousId);
    s_registered = true;
    Say("registered");
    return SmsRegisterClientReply(conn, SmsGenerateClientID(conn));
}

void InteractRequest(SmsConn conn, SmPointer, int)
{
    SmsInteract(conn);
}

void InteractDone(SmsConn, SmPointer, Bool) { }

void SaveYourselfRequest(SmsConn, SmPointer, int, Bool, int, Bool, Bool) { }

void SaveYourselfPhase2Request(SmsConn conn, SmPointer)
{
    SmsSaveYourselfPhase2(conn);
}

void SaveYourselfDone(SmsConn conn, SmPointer, Bool success)
{
    Say(success ? "saved" : "not saved");
    SmsSaveComplete(conn);
}

// The client's connection is gone, by its word or with its process.
void Closed()
{
    IceSetShutdownNegotiation(s_ice, False);
    IceCloseConnection(s_ice);
    s_client = nullptr;
    s_ice = nullptr;
    Say("closed");
}

void CloseConnection(SmsConn conn, SmPointer, int count, char **reasons)
{
    SmFreeReasons(count, reasons);
    SmsCleanUp(conn);
    Closed();
}

void SetProperties(SmsConn, SmPointer, int count, SmProp **properties)
{
    for (int i = 0; i < count; ++i)
        SmFreeProperty(properties[i]);
    std::free(properties);
}

void DeleteProperties(SmsConn, SmPointer, int count, char **names)
{
    for (int i = 0; i < count; ++i)
        std::free(names[i]);
    std::free(names);
}

void GetProperties(SmsConn conn, SmPointer)
{
    SmsReturnProperties(conn, 0, nullptr);
}

Status NewClient(SmsConn conn, SmPointer, unsigned long *mask, SmsCallbacks *callbacks, char **)
{
    s_client = conn;
    *mask = SmsRegisterClientProcMask | SmsInteractRequestProcMask | SmsInteractDoneProcMask
        | SmsSaveYourselfRequestProcMask | SmsSaveYourselfP2RequestProcMask | SmsSaveYourselfDoneProcMask
        | SmsCloseConnectionProcMask | SmsSetPropertiesProcMask | SmsDeletePropertiesProcMask
        | SmsGetPropertiesProcMask;
    callbacks->register_client.callback = RegisterClient;
    callbacks->interact_request.callback = InteractRequest;
    callbacks->interact_done.callback = InteractDone;
    callbacks->save_yourself_request.callback = SaveYourselfRequest;
    callbacks->save_yourself_phase2_request.callback = SaveYourselfPhase2Request;
    callbacks->save_yourself_done.callback = SaveYourselfDone;
    callbacks->close_connection.callback = CloseConnection;
    callbacks->set_properties.callback = SetProperties;
    callbacks->delete_properties.callback = DeleteProperties;
    callbacks->get_properties.callback = GetProperties;
    return 1;
}

// Only this machine's own processes reach the local socket.
Bool AnyLocalClient(char *)
{
    return True;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: sessionmanager PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    char error[256] = "";
    if (!SmsInitialize("timers-tests", "1.0", NewClient, nullptr, AnyLocalClient, sizeof error, error)
        || !IceListenForConnections(&s_listenerCount, &s_listeners, sizeof error, error)) {
        std::fprintf(stderr, "sessionmanager: %s\n", error);
        return 1;
    }
    // Advertised on the local socket alone.
    std::vector<IceListenObj> local;
    for (int i = 0; i < s_listenerCount; ++i) {
        IceSetHostBasedAuthProc(s_listeners[i], AnyLocalClient);
        char *id = IceGetListenConnectionString(s_listeners[i]);
        if (std::strncmp(id, "local/", 6) == 0)
            local.push_back(s_listeners[i]);
        std::free(id);
    }
    char *ids = IceComposeNetworkIdList(int(local.size()), local.data());
    setenv("SESSION_MANAGER", ids, 1);
    std::free(ids);

    const pid_t child = fork();
    if (child == 0) {
        execvp(argv[1], argv + 1);
        std::perror("sessionmanager: exec");
        _exit(127);
    }

    std::string command;
    for (;;) {
        std::vector<pollfd> fds{{STDIN_FILENO, POLLIN, 0}};
        for (IceListenObj listener : local)
            fds.push_back({IceGetListenConnectionNumber(listener), POLLIN, 0});
        if (s_ice)
            fds.push_back({IceConnectionNumber(s_ice), POLLIN, 0});
        if (poll(fds.data(), fds.size(), -1) < 0)
            continue;

        for (std::size_t i = 1; i <= local.size(); ++i) {
            if (!(fds[i].revents & POLLIN))
                continue;
            IceAcceptStatus status;
            s_ice = IceAcceptConnection(local[i - 1], &status);
        }
        if (s_ice && fds.back().fd == IceConnectionNumber(s_ice) && (fds.back().revents & (POLLIN | POLLHUP))) {
            if (IceProcessMessages(s_ice, nullptr, nullptr) == IceProcessMessagesIOError)
                Closed();
        }
        if (fds[0].revents & (POLLIN | POLLHUP)) {
            char c = 0;
            if (read(STDIN_FILENO, &c, 1) != 1)
                return 0;
            if (c != '\n') {
                command += c;
                continue;
            }
            if (command == "wait") {
                int status = 0;
                waitpid(child, &status, 0);
                std::printf("exited %d\n", WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
                std::fflush(stdout);
            } else if (!s_client || !s_registered)
                Say("no client");
            else if (command == "save")
                SmsSaveYourself(s_client, SmSaveBoth, True, SmInteractStyleAny, False);
            else if (command == "die")
                SmsDie(s_client);
            command.clear();
        }
    }
}
