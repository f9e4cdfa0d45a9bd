#pragma once

// The window of the conversion program: source and target file, the run and its result.

#include <QWidget>
#include <memory>

class QLineEdit;

namespace Ui {
class Form_Umsetzer;
}

namespace bw {

class Umsetzer_Fenster : public QWidget {
    Q_OBJECT
public:
    explicit Umsetzer_Fenster(QWidget* eltern = nullptr);
    ~Umsetzer_Fenster() override;

private:
    // Offers the directory of the file in `feld` and puts the chosen file there in Windows form.
    void Datei_waehlen(QLineEdit* feld, const QString& filter);
    void Umsetzen();

    std::unique_ptr<Ui::Form_Umsetzer> ui;
};

}  // namespace bw
