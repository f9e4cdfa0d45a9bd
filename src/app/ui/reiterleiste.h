#pragma once

#include <QColor>
#include <QTabBar>
#include <QVector>

namespace bw {

// Tab row that draws every tab itself: text centred in the tab, colours per tab for the
// selected and the unselected state.
class Reiterleiste : public QTabBar {
    Q_OBJECT
public:
    struct Farben {
        QColor text_gewaehlt, grund_gewaehlt, text, grund;
    };

    explicit Reiterleiste(QWidget* eltern = nullptr);
    void Farben_setzen(int index, const Farben& farben);
    Farben Farben_von(int index) const { return farben_.value(index); }

signals:
    void mausGedrueckt();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    QSize tabSizeHint(int index) const override;

private:
    QVector<Farben> farben_;
};

}  // namespace bw

#include <QTabWidget>

namespace bw {

// Tab widget whose tab row is a Reiterleiste.
class Reiterfeld : public QTabWidget {
    Q_OBJECT
public:
    explicit Reiterfeld(QWidget* eltern = nullptr) : QTabWidget(eltern), leiste_(new Reiterleiste(this)) {
        setTabBar(leiste_);
    }
    Reiterleiste* leiste() const { return leiste_; }

private:
    Reiterleiste* leiste_;
};

}  // namespace bw
