// SPDX-License-Identifier: GPL-3.0-or-later
// Fixed work for callgrind to count: bench/instructions runs this under
// valgrind and divides by the count, so that a change can be judged by a
// figure that does not depend on the machine's load.
//
// instructions message|tick COUNT
#include "link/schedulemessage.h"
#include "starterwindow.h"

#include <QApplication>

#include <cstdlib>
#include <cstring>

// Callgrind counts only inside these two (--toggle-collect).
__attribute__((noinline)) void CountedMessages(const ChanTable &table, std::string &message, int count)
{
    for (int k = 0; k < count; ++k)
        MakeMessage(table, message);
}

__attribute__((noinline)) void CountedTicks(FrmOrvik &window, ClockTime &now, int count)
{
    for (int k = 0; k < count; ++k) {
        now.second = (now.second + 1) % 60;
        window.Tick();
    }
}

int main(int argc, char **argv)
{
    if (argc != 3)
        return 2;
    const int count = std::atoi(argv[2]);
    if (std::strcmp(argv[1], "message") == 0) {
        ChanTable table;
        for (int i = 1; i <= ChanCount; ++i)
            table[i] = Chan{420, 510, 1080, 1380, ModeTimer};
        std::string message;
        MakeMessage(table, message);
        CountedMessages(table, message, count);
        return message.size() == MessageMaxLength ? 0 : 1;
    }

    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ClockTime now{7, 0, 0};
    const StarterWindow starter([&now] { return now; });
    if (!starter.Window())
        return 1;
    FrmOrvik &window = *starter.Window();
    // Ticks that change the boxes and the message once, then the steady state.
    window.Tick();
    CountedTicks(window, now, count);
    return 0;
}
