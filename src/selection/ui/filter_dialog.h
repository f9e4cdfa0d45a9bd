#pragma once

#include <QDialog>
#include <QStringList>
#include <functional>
#include <memory>
#include <optional>

#include "selection/filter.h"

class QFrame;

namespace Ui {
class TForm_Filter;
}

namespace bw {

class Listen;

// The search formula as the editor hands it back.
struct Suchformel_Text {
    QString text;
    Formel_Textoptionen optionen;
};

// What the dialog needs from the formula subsystem.
struct Formelanbindung {
    QStringList variablen;  // names of the sort box, in table order
    // Opens the editor with the current formula; nothing when it was left without taking one.
    std::function<std::optional<Suchformel_Text>(const Suchformel_Text&)> editor;
    // Builds the formula for the search (the empty text: no formula); false (the user was told
    // why) stops the start.
    std::function<bool(const Suchformel_Text&)> aufbauen;
};

// "Aktuelle Filtervorgaben": the filter conditions of an output run. Shown modally; "Start Suche"
// fills the filter record, "Abbruch" leaves it.
class TForm_Filter : public QDialog {
    Q_OBJECT
public:
    TForm_Filter(Filter_u_Summen_Rec_Typ& filter, const Listen& listen, Formelanbindung formel,
                 QWidget* eltern = nullptr);
    ~TForm_Filter() override;

    // Shows the dialog at the position (negative coordinates become 0), filled from the filter
    // record; true when the search was started.
    bool ShowModal_Window_Filterbedingungen_Festlegen(int Xl, int YO);

    const Suchformel_Text& formel() const { return formel_; }
    QString Get_aktuell_gueltige_logische_Suchformel_ohne_Blanks_usw() const;
    // Variable number 1..59 of "Sortierungsauswahl"; without a choice the fourth entry.
    int Get_ComboBox_Sort_Auswahl_ItemIndex();

    // The dialog's fields from the filter record, and "Start Suche".
    void Felder_fuellen();
    bool Start_Suche();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Lampen();
    void Freigaben();
    void Formel_zeigen();
    void Datum_normieren(QWidget* feld);

    Filter_u_Summen_Rec_Typ& filter_;
    const Listen& listen_;
    Formelanbindung anbindung_;
    Suchformel_Text formel_;
    std::unique_ptr<Ui::TForm_Filter> ui;
};

}  // namespace bw
