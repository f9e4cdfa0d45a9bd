#pragma once

#include <QDialog>
#include <array>
#include <memory>

#include "formulas/formel_baum.h"
#include "formulas/formel_editor.h"

class QLabel;

namespace Ui {
class TForm_Formel;
}

namespace bw {

class TF_Eing;

// What the editor hands back.
struct Formel_Ergebnis {
    bool uebernommen = false;    // closed with " Formel übernehmen" and a formula that passed the check
    QString Formel;              // the checked, normalised formula; empty when not taken
    Textsuch_Optionen Optionen;  // the options in force (read from the boxes on " Formel übernehmen")
};

// "Logische Suchformel": guided input, free editing, standard formulas, check and undo. The
// window lives for the program run and keeps its text, undo ring and options between calls;
// the editing itself is Formel_Editor, this class copies between it and the widgets.
class TForm_Formel : public QDialog {
    Q_OBJECT
public:
    explicit TForm_Formel(QWidget* parent = nullptr);
    ~TForm_Formel() override;

    // Shows the editor modally at (Xl, YO). A non-empty `Formel` replaces the text the editor
    // kept; `optionen` are the options of the formula in force and fill the three boxes.
    Formel_Ergebnis ShowModal_LogFormelWindow_u_Make_u_Get_Formel(int Xl, int YO, const QString& Formel,
                                                                  const Textsuch_Optionen& optionen);

    const Formel_Editor& editor() const { return editor_; }
    const Formel_Ergebnis& ergebnis() const { return ergebnis_; }

protected:
    bool event(QEvent* ereignis) override;
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    void Memo_lesen();
    void Anzeigen();
    void Tastendruck(QChar taste, bool* verbraucht);
    void Standardformel_gewaehlt(int index);
    void Uebernehmen();
    void Nicht_uebernehmen();
    Textsuch_Optionen Optionen_lesen() const;

    std::unique_ptr<Ui::TForm_Formel> ui;
    Formel_Editor editor_;
    Textsuch_Optionen optionen_;
    Formel_Ergebnis ergebnis_;
    std::array<QLabel*, static_cast<std::size_t>(Formel_Element::Variablen)> elemente_{};
    TF_Eing* platzhalter_ = nullptr;
};

}  // namespace bw
