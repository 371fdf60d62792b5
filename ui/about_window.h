#pragma once

// Qt
#include <QDialog>
#include <QRect>
#include <QString>

class QLabel;
class QPushButton;

namespace ui {

// What the About and Info windows share: a fixed dialog frame of 5730 × 3555
// twips (title bar with a close box, no resizing) with the program's icon, a
// picture `Image1` stretched to 64 × 64 pixels, the etched rule `Line1` (a
// grey line with a white one a pixel below), and `cmdOK`, the default button,
// so Enter closes the window. Labels wrap at word boundaries; CR LF in their
// text starts a new line. Only OK takes the focus, and has it on opening.
// The window's face is a fixed light grey and its texts are black, whatever
// the desktop's colour scheme.
class HelpWindow : public QDialog {
    Q_OBJECT
public:
    // OK: closes the window.
    void okClicked();

protected:
    struct Frame {
        QString caption;
        QString picture;  // a resource path
        QRect image;      // Image1, in twips
        int ruleTop;      // the grey line's top, in twips
        QRect ok;         // cmdOK, in twips
        bool escCloses;   // whether OK is also the cancel button
    };

    HelpWindow(const Frame &frame, QWidget *parent);

    // A word-wrapping label at `twips`, black on the window's light face.
    QLabel *addLabel(const QString &name, const QString &text, const QRect &twips);

    void keyPressEvent(QKeyEvent *event) override;

private:
    QPushButton *m_ok = nullptr;
    bool m_escCloses = false;
};

// The About window: title, version, description with thanks to the beta
// testers, the makers' credit and a disclaimer. Esc does not close it.
class AboutWindow : public HelpWindow {
    Q_OBJECT
public:
    explicit AboutWindow(QWidget *parent = nullptr);

private:
    // Sets lblDescription and lblVersion.
    void fillTexts();

    QLabel *m_version = nullptr;
    QLabel *m_description = nullptr;
};

// The Info window: a hint about the maximum-experience command and how to
// carry an edited save state over to WSCamp. Esc closes it, like OK.
class InfoWindow : public HelpWindow {
    Q_OBJECT
public:
    explicit InfoWindow(QWidget *parent = nullptr);

private:
    // Sets lblInfo.
    void fillTexts();

    QLabel *m_info = nullptr;
};

} // namespace ui
