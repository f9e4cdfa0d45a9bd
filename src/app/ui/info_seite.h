#pragma once

#include <QWidget>
#include <memory>

#include "schale/maskenumgebung.h"

namespace Ui {
class TInfo_Seite;
}

namespace bw {

class TAboutBox;

// The information tab: the further programs, the version, the printer the printouts use, the
// terms of use with the short guide, and its printout. Showing the tab or clicking one of its
// panels or the program list shows the about box over the about panel.
class TInfo_Seite : public QWidget, public Reiterseite {
    Q_OBJECT
public:
    explicit TInfo_Seite(TAboutBox& infobox, QWidget* eltern = nullptr);
    ~TInfo_Seite() override;

    // Printer panel, about box, version panel.
    void angezeigt() override;

    // The about box at the about panel: 20 pixels right of and 42 below its top left corner.
    void Infobox_zeigen();
    void Druckerpanel_zeigen();

    // "Druckausgabe", "Setup", "Schrift".
    void Druckausgabe();
    void Drucker_einrichten();
    void Schrift_waehlen();

protected:
    bool eventFilter(QObject* objekt, QEvent* ereignis) override;

private:
    TAboutBox& infobox_;
    std::unique_ptr<Ui::TInfo_Seite> ui;
};

}  // namespace bw
