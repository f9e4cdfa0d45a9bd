#pragma once

// The formula editor without its window: editing modes, guided input key by key, the element
// labels that may come next, the expected-element text, the undo ring and the buttons. The
// window copies the memo text and caret into `Text` and `Cursor` before each call and shows
// the fields afterwards.

#include <QChar>
#include <QString>
#include <array>
#include <bitset>
#include <optional>

#include "formulas/formel_baum.h"
#include "formulas/formel_parser.h"

namespace bw {

struct Memo_Sys_Record_Typ {
    quint8 EdMod_Kein0_Frei1_Gefuehrt2 = 0;
    qint16 KlammerZaehler = 0;
    quint16 Maus_Index_Click = 0;  // variable grid cell last selected, 1-based row by row
    WasPruefen_Typ Akt_Was = WasPruefen_Typ::Nichts;
    quint16 akt_Tmp_Pos = 0;  // caret position at which the current element began
    QString Eing_TmpStr;      // the part of a variable name typed so far
    QChar Var_Typ;            // type code of the variable of the current comparison
    // The part of a completed name that was not typed, with its "}": keys that go on spelling
    // it are taken as typing the name through, not as the next element.
    QString Nachlauf;
};

struct Formel_Rec {
    QString Formel;
    WasPruefen_Typ WasTyp = WasPruefen_Typ::Nichts;
    qint16 KlammerZaehler = 0;
};

// Ring of the last 15 texts. Entries count 1..15; Akt_Index 0 means nothing saved yet.
struct Undo_Rec {
    int Akt_Index = 0;
    std::array<Formel_Rec, 15> Formel;

    // Saves into the next entry unless the text equals the entry shown last.
    void sichern(const QString& text, WasPruefen_Typ was, int zaehler);
    // The entry before / after the one shown last, which becomes the one shown; nothing when
    // that entry is empty.
    std::optional<Formel_Rec> zurueck();
    std::optional<Formel_Rec> vor();
};

// The element labels of the window (and the variable grid).
enum class Formel_Element : quint8 {
    Klammer_auf,
    Klammer_zu,
    Not,
    And,
    Or,
    Ende,
    Groesser,
    Kleiner,
    Gleich,
    Ungleich,
    Groesser_gleich,
    Kleiner_gleich,
    In,
    Aa,
    Ni,
    Wert_Anfang,
    Wert_Ende,
    Variablen,
    Anzahl
};
using Element_Freigaben = std::bitset<static_cast<std::size_t>(Formel_Element::Anzahl)>;

// The elements that may come next in a state, for a variable of type `typ`.
Element_Freigaben Freigaben_fuer(WasPruefen_Typ zustand, QChar typ, int klammer_zaehler);
// The text behind "Erwartet:  " for a state; nothing for the states that keep the label.
std::optional<QString> Erwartet_Text(WasPruefen_Typ zustand, QChar typ, int klammer_zaehler);
// The key that a double click on an element label stands for.
QChar Element_Taste(Formel_Element element);

enum class Memofarbe : quint8 { normal, navy, kastanie, oliv, gruen, rot };

enum class Tastenwirkung : quint8 {
    weitergeben,  // the memo takes the key as it is
    verwerfen,    // dropped
    geaendert,    // the editor changed Text and Cursor
};

enum class Uebernahme : quint8 { offen, uebernommen, nicht_uebernommen };

inline constexpr char16_t Taste_Zeilenende = u'\r';
inline constexpr char16_t Taste_Rueck = u'\b';
// Keys the guided input drops: arrows, Home and End.
inline constexpr char16_t Taste_Navigation = 0xF700;

class Formel_Editor {
public:
    // The memo: text and caret.
    QString Text;
    qsizetype Cursor = 0;
    // The labels above the memo.
    QString Fehlertext = Meldung_kein_Fehler;
    QString Erwartet;
    Memofarbe Farbe = Memofarbe::normal;
    Element_Freigaben Freigaben;

    Memo_Sys_Record_Typ Sys;
    Undo_Rec Undo;

    // Activation of the window: keys are ignored until a button chooses a mode.
    void Aktivieren();
    void Neueingabe();
    // "Formel ändern", and a click into the memo during guided input: continues at the caret.
    void Formel_aendern();
    void Frei_editieren();
    // The full check; true on success.
    bool Formeltest();
    Uebernahme Formel_uebernehmen();

    // A key pressed in the memo: a character, Taste_Zeilenende, Taste_Rueck or
    // Taste_Navigation.
    Tastenwirkung Taste(QChar taste);
    // A double click on an element label; nothing unless it is enabled.
    Tastenwirkung Element_doppelklick(Formel_Element element);
    // A double click on the variable grid: the variable with that number (1..59).
    bool Variable_einfuegen(int nr);

    // A standard formula (or the empty text) replaces the memo.
    void Standardformel_setzen(const QString& formel);

    bool Undo_zurueck();
    bool Undo_vor();

private:
    bool Gefuehrte_Taste(QChar taste);
    bool Variablentaste(QChar taste);
    void Einfuegen(const QString& text);
    void Zustand_setzen(WasPruefen_Typ zustand);
    void Pruefung_zeigen(const Formel_Pruefung& e);
};

}  // namespace bw
