#pragma once

#include "chantable.h"
#include "clock.h"

#include <QWidget>

#include <array>
#include <cstdint>
#include <string>

class ChanRow;
class QLineEdit;
class QTimer;

// The schedule window, the program's main window.
//
// It owns the channel table and shows it as sixteen ChanRows, built at load,
// which write mode and time changes straight into the table. TimerUpdate
// drives the once-a-second tick: it reads the injected clock, shows the time,
// sets every "Nu Aan" box from the table and rebuilds Message. Load and close
// run the program's start-up and shutdown.
class FrmOrvik : public QWidget
{
    Q_OBJECT

public:
    explicit FrmOrvik(Clock clock, QWidget *parent = nullptr);

    ChanTable &Table();
    ChanRow &Row(int i);
    std::int16_t TijdNu() const;
    std::uint8_t LichtNivo() const;
    const std::string &Message() const;

    void MakeMessage();
    void UpDateLicht(std::uint8_t NewLichtValue);

    // One run of TimerUpdate.
    void Tick();

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    void BuildFixedControls();
    void BuildRows();
    void ReadIniFile();
    void WriteIniFile();
    void ShowLinkWindow();
    void UnloadLinkWindow();
    void SendMessageIfConnected();

    Clock m_clock;
    ChanTable m_table;
    std::array<ChanRow *, ChanCount> m_rows{};
    std::int16_t m_tijdNu = 0;
    std::uint8_t m_lichtNivo = 0;
    std::string m_message;

    QLineEdit *TbxCurrentTime = nullptr;
    QLineEdit *TbxLicht = nullptr;
    QTimer *TimerUpdate = nullptr;
};
