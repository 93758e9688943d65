#pragma once

#include "chantable.h"
#include "clock.h"
#include "inifile.h"
#include "linkendpoints.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class ChanRow;
class FrmTcpClient;
class QLineEdit;
class QTimer;

// The schedule window, the program's main window.
//
// It owns the channel table and shows it as sixteen ChanRows, built at load,
// which write mode and time changes straight into the table. TimerUpdate
// drives the once-a-second tick: it reads the injected clock, shows the time,
// sets every "Nu Aan" box from the table and rebuilds Message. Load and close
// run the program's start-up and shutdown: the load reads "Timers.Ini" from
// the given folder, the close writes it back.
//
// The link window, shown at the end of start-up and unloaded at shutdown,
// is its child; while it is connected every tick sends Message through it.
//
// A failed load stops the start-up before the tick and leaves StartUpError
// set; a failed save leaves SaveError set. Reporting them and ending the
// program is the caller's.
//
// The load and the spinners' reactions let other events run between their
// steps. A close or a save asked for meanwhile waits until they have ended,
// so that the file always gets what the window shows.
class FrmOrvik : public QWidget
{
    Q_OBJECT

public:
    FrmOrvik(Clock clock, const QString &folder, const LinkEndpoints &endpoints, QWidget *parent = nullptr);

    // The report of a failed load or save; empty when there was none.
    const QString &StartUpError() const;
    const QString &SaveError() const;

    ChanTable &Table();
    ChanRow &Row(int i);
    std::int16_t TijdNu() const;
    std::uint8_t LichtNivo() const;
    const std::string &Message() const;
    // Null when start-up stopped before showing it.
    FrmTcpClient *LinkWindow() const;

    void MakeMessage();
    void UpDateLicht(std::uint8_t NewLichtValue);

    // Save the file and go on running; nothing after a failed load.
    // SaveNow saves as the table stands, SaveWhenSettled once the load or
    // reaction under way has ended, as the desktop session asks.
    void SaveNow();
    void SaveWhenSettled();

    // One run of TimerUpdate.
    void Tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildFixedControls();
    void BuildRows();
    bool ReadIniFile();
    void WriteIniFile();
    void ShowLinkWindow(const LinkEndpoints &endpoints);
    void UnloadLinkWindow();
    void SendMessageIfConnected();
    // A load or a reaction is under way.
    bool Busy() const;
    void RunWhatWaited();

    Clock m_clock;
    IniFile m_iniFile;
    QString m_startUpError;
    QString m_saveError;
    ChanTable m_table;
    std::array<ChanRow *, ChanCount> m_rows{};
    std::int16_t m_tijdNu = 0;
    std::uint8_t m_lichtNivo = 0;
    std::string m_message;
    bool m_loading = false;
    bool m_saveWaits = false;
    bool m_closeWaits = false;

    QLineEdit *TbxCurrentTime = nullptr;
    QLineEdit *TbxLicht = nullptr;
    QTimer *TimerUpdate = nullptr;
    FrmTcpClient *m_link = nullptr;
};
