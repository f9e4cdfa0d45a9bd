#pragma once

#include <QDialog>
#include <memory>

#include "selection/statistik.h"

namespace Ui {
class TStatistik;
}

namespace bw {

class Listen;
struct Drucker_Datei_Rec_Typ;

// "Statistik": the sums of the last output run with the figures derived from them, the filter
// that selected the bookings, the printed report and the printer of the statistics section.
// The statistics record is rebuilt each time the window is filled.
class TStatistik : public QDialog {
    Q_OBJECT
public:
    // `formel` is the search formula of the filter dialog; `drucker` the printer record whose
    // statistics section the printout uses and "Setup" changes.
    TStatistik(const Filter_u_Summen_Rec_Typ& filter, const System_File_Rec_Typ& vorgaben,
               Drucker_Datei_Rec_Typ& drucker, const Listen& listen, const QString& formel,
               QWidget* eltern = nullptr);
    ~TStatistik() override;

    // Places the window at XL + 25, YO + 20, fills it and shows it modally; true when it was
    // closed with "    Close   Statistik".
    bool ShowModal_Statistik_u_Init(int XL, int YO);

    // Builds the statistics record with the current time, fills every field and enables the
    // print button.
    void Init();
    const Privater_Ausg_Rec_Typ& statistik() const { return statistik_; }

    // "    Druckausgabe": asks for the information line, then prints (with a page preview when
    // the user wants one).
    void SB_Stat_Write_in_Print_QueueClick();
    // "Setup": the printer set-up dialog on the statistics section's printer.
    void SB_Stat_SetupClick();

private:
    void Drucker_zeigen();

    const Filter_u_Summen_Rec_Typ& filter_;
    const System_File_Rec_Typ& vorgaben_;
    Drucker_Datei_Rec_Typ& drucker_;
    const Listen& listen_;
    QString formel_;
    Privater_Ausg_Rec_Typ statistik_;
    std::unique_ptr<Ui::TStatistik> ui;
};

// Opens the statistics window of an output run (see TStatistik::ShowModal_Statistik_u_Init).
bool ShowModal_Statistik_u_Init(int XL, int YO, const Filter_u_Summen_Rec_Typ& filter,
                                const System_File_Rec_Typ& vorgaben, Drucker_Datei_Rec_Typ& drucker,
                                const Listen& listen, const QString& formel, QWidget* eltern = nullptr);

}  // namespace bw
