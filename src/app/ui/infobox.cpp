/*
 * Draws and runs the about box. The dialog keeps a frame counter that a timer advances every
 * Bildabstand milliseconds. Each step repaints the emblem, which reads the counter through Bild()
 * and turns it into a progress t from 0 to 1. That value blends the sky, sun and window colours,
 * moves the sun along an arc and picks the day on the calendar sheet. Starting resets the counter
 * to 0, and the timer stops itself once the counter reaches Bilder, so the last picture stays. The
 * counter begins at Bilder, so before any start the emblem shows the finished day picture.
 */
#include "app/ui/infobox.h"
#include "text/ui/fensterfarben.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>
#include <numbers>

namespace bw {

namespace {

// Blends the red, green and blue channels separately in floating point: t = 0 gives a, t = 1 gives
// b, and t = 0.5 gives the midpoint. The result is opaque, because fromRgbF defaults alpha to 1.
QColor Mischung(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(a.redF() + (b.redF() - a.redF()) * t, a.greenF() + (b.greenF() - a.greenF()) * t,
                            a.blueF() + (b.blueF() - a.blueF()) * t);
}

// The emblem: dawn turns into day while the sun rises behind the house, the windows go dark
// and the calendar sheet counts through a week of a stay.
class Emblem : public QWidget {
public:
    Emblem(const TAboutBox& box, QWidget* eltern) : QWidget(eltern), box_(box) {
        setObjectName(QStringLiteral("Image_About"));
        setFixedSize(120, 120);
    }

protected:
    void paintEvent(QPaintEvent*) override {
        // Frame 24 of 48 gives t = 0.5. The clamp keeps t in range even if the counter were
        // outside 0 to Bilder.
        const double t = std::clamp(box_.Bild() / double(TAboutBox::Bilder), 0.0, 1.0);
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Drawn on a grid of 136 × 136.
        p.scale(width() / 136.0, height() / 136.0);
        // The rectangle is inset by half a unit, so the 1-unit outline drawn at the end lies
        // inside the grid.
        const QRectF feld(0.5, 0.5, 135, 135);

        QLinearGradient himmel(0, 0, 0, 136);
        himmel.setColorAt(0, Mischung(QColor(25, 35, 90), QColor(90, 160, 230), t));
        himmel.setColorAt(1, Mischung(QColor(230, 120, 70), QColor(200, 230, 250), t));
        QPainterPath rund;
        rund.addRoundedRect(feld, 10, 10);
        // Clipping to the rounded rectangle keeps the sky, the sun and the dune out of the
        // corners.
        p.setClipPath(rund);
        p.fillRect(QRectF(0, 0, 136, 136), himmel);

        // The sun climbs along an arc from behind the house to the upper right.
        const double winkel = std::numbers::pi * (1.05 - 0.6 * t);
        const QPointF sonne(70 + 52 * std::cos(winkel) + 30, 112 - 86 * std::sin(winkel));
        p.setPen(Qt::NoPen);
        p.setBrush(Mischung(QColor(255, 150, 60), QColor(255, 220, 70), t));
        p.drawEllipse(sonne, 13, 13);

        // Dunes and the house.
        p.setBrush(QColor(222, 200, 140));
        // The dune ellipse reaches beyond the grid on both sides, and the clip cuts it to the
        // rounded field.
        p.drawEllipse(QRectF(-30, 104, 200, 60));
        p.setBrush(QColor(245, 240, 228));
        p.drawRect(QRectF(22, 70, 60, 44));
        QPainterPath dach;
        dach.moveTo(14, 72);
        dach.lineTo(52, 40);
        dach.lineTo(90, 72);
        dach.closeSubpath();
        p.setBrush(QColor(170, 40, 30));
        p.drawPath(dach);
        p.setBrush(QColor(120, 70, 40));
        p.drawRect(QRectF(46, 88, 13, 26));
        // Both windows share one colour that moves from warm yellow toward a cool blue as t rises.
        const QColor fenster = Mischung(QColor(255, 215, 90), QColor(150, 190, 220), t);
        p.setBrush(fenster);
        p.drawRect(QRectF(29, 80, 11, 11));
        p.drawRect(QRectF(65, 80, 11, 11));

        // The calendar sheet.
        const QRectF blatt(92, 84, 34, 38);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(90, 90, 90), 1));
        p.drawRoundedRect(blatt, 3, 3);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0, 0, 200));
        // The blue header band is 10 units high and inset half a unit, so the sheet's grey border
        // stays visible around it.
        p.drawRect(QRectF(blatt.left() + 0.5, blatt.top() + 0.5, blatt.width() - 1, 10));
        // Integer steps of about 7 frames per day: frame 0 gives 1, frame 7 gives 2, and frame 47
        // gives 7. At frame 48, 336 / 48 = 7 would give 8, but the min keeps it at 7.
        const int tag = 1 + std::min(6, box_.Bild() * 7 / TAboutBox::Bilder);
        QFont schrift = font();
        schrift.setBold(true);
        schrift.setPixelSize(17);
        p.setFont(schrift);
        p.setPen(QColor(170, 40, 30));
        // The number is centred in the part of the sheet below the header band.
        p.drawText(blatt.adjusted(0, 10, 0, 0), Qt::AlignCenter, QString::number(tag));

        // Clipping is turned off so the final outline is drawn in full over the rounded edge.
        p.setClipping(false);
        p.setPen(QPen(QColor(60, 60, 60), 1));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(feld, 10, 10);
    }

private:
    const TAboutBox& box_;
};

}  // namespace

TAboutBox::TAboutBox(QWidget* eltern) : QDialog(eltern, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("AboutBox"));
    setWindowTitle(QStringLiteral("Über Belegwerk"));
    setFixedSize(370, 180);
    setAutoFillBackground(true);
    QPalette farben = palette();
    farben.setColor(QPalette::Window, Fensterfarben::Creme);
    farben.setColor(QPalette::WindowText, Fensterfarben::Beschriftung);
    setPalette(farben);

    auto* rahmen = new QFrame(this);
    rahmen->setObjectName(QStringLiteral("Panel_About_Rahmen"));
    rahmen->setFrameShape(QFrame::Box);
    // The selector names the frame's object name, so the navy border applies to the frame and not
    // to the labels and button inside it.
    rahmen->setStyleSheet(QStringLiteral("#Panel_About_Rahmen { border: 2px solid #000080; }"));
    auto* aussen = new QVBoxLayout(this);
    aussen->setContentsMargins(0, 0, 0, 0);
    aussen->addWidget(rahmen);

    auto* zeile = new QHBoxLayout(rahmen);
    zeile->setContentsMargins(14, 14, 14, 12);
    zeile->setSpacing(16);
    emblem_ = new Emblem(*this, rahmen);
    zeile->addWidget(emblem_, 0, Qt::AlignTop);

    auto* texte = new QVBoxLayout;
    texte->setSpacing(2);
    auto* name = new QLabel(QStringLiteral("Belegwerk"), rahmen);
    name->setObjectName(QStringLiteral("Label_About_Name"));
    QFont gross = name->font();
    gross.setPointSize(gross.pointSize() + 9);
    gross.setBold(true);
    name->setFont(gross);
    texte->addWidget(name);
    auto* zweck = new QLabel(QStringLiteral("Ferienwohnungen\nVermietung - Verwaltung"), rahmen);
    zweck->setObjectName(QStringLiteral("Label_About_Zweck"));
    texte->addWidget(zweck);
    version_ = new QLabel(rahmen);
    version_->setObjectName(QStringLiteral("Label_About_Version"));
    texte->addWidget(version_);
    texte->addSpacing(10);
    auto* kontakt = new QLabel(QStringLiteral("Musterbüro Ferienhaus GbR\nDünenweg 7, 12345 Musterstadt\n"
                                              "info@belegwerk.example"),
                               rahmen);
    kontakt->setObjectName(QStringLiteral("Label_About_Kontakt"));
    QFont klein = kontakt->font();
    // The contact line is one point smaller than the default, but never below 7 points.
    klein.setPointSize(std::max(7, klein.pointSize() - 1));
    kontakt->setFont(klein);
    texte->addWidget(kontakt);
    texte->addStretch();
    auto* ok = new QPushButton(QStringLiteral("OK"), rahmen);
    ok->setObjectName(QStringLiteral("BB_About_OK"));
    // OK only hides the dialog, so the same box can be shown again by zeigen.
    connect(ok, &QPushButton::clicked, this, &QDialog::hide);
    texte->addWidget(ok, 0, Qt::AlignRight);
    zeile->addLayout(texte, 1);

    // The timer belongs to the dialog and stays idle until Animation_starten runs.
    takt_ = new QTimer(this);
    takt_->setInterval(Bildabstand);
    connect(takt_, &QTimer::timeout, this, &TAboutBox::Bild_weiter);
}

// Each call restarts the animation from frame 0, even when the box is already visible.
void TAboutBox::zeigen(const QPoint& links_oben, const QString& version) {
    version_->setText(QStringLiteral("Version ") + version);
    move(links_oben);
    show();
    Animation_starten();
}

void TAboutBox::Animation_starten() {
    // The emblem is repainted right away, so frame 0 shows at once instead of after the first
    // tick.
    bild_ = 0;
    takt_->start();
    emblem_->update();
}

// Stopping keeps the current frame, so the emblem stays on the picture it had reached.
void TAboutBox::Animation_anhalten() { takt_->stop(); }

bool TAboutBox::Animation_laeuft() const { return takt_->isActive(); }

void TAboutBox::Bild_weiter() {
    // After 48 ticks, about 2.4 seconds, the counter is held at Bilder and the timer stops, so the
    // final picture remains on screen.
    if (++bild_ >= Bilder) {
        bild_ = Bilder;
        takt_->stop();
    }
    emblem_->update();
}

}  // namespace bw
