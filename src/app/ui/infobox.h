#pragma once

#include <QDialog>

class QLabel;
class QTimer;

namespace bw {

// The about box of the program: an animated emblem (a holiday house under a rising sun with
// a calendar sheet counting the days), the program's name, version and a contact line. The
// information tab shows it over its about panel; the main window hides it on activation.
class TAboutBox : public QDialog {
    Q_OBJECT
public:
    static constexpr int Bilder = 48;       // frames of one run of the animation
    static constexpr int Bildabstand = 50;  // milliseconds per frame

    explicit TAboutBox(QWidget* eltern = nullptr);

    // Shows the box with its top left corner at a screen position and starts the animation.
    void zeigen(const QPoint& links_oben, const QString& version);
    // From the first frame; the animation stops by itself after the last one.
    void Animation_starten();
    void Animation_anhalten();
    bool Animation_laeuft() const;
    int Bild() const { return bild_; }

private:
    void Bild_weiter();

    QWidget* emblem_ = nullptr;
    QLabel* version_ = nullptr;
    QTimer* takt_ = nullptr;
    int bild_ = Bilder;
};

}  // namespace bw
