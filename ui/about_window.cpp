#include "ui/about_window.h"

// Qt
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QStringList>

// Project
#include "ui/credit.h"
#include "ui/look.h"
#include "ui/pictures.h"
#include "ui/twips.h"

namespace ui {
namespace {

const QString kCrLf = QStringLiteral("\r\n");

// Both rules run to the same right end; the white line starts a little
// further in and lies a pixel below the grey one.
constexpr int kRuleLeft = 90;
constexpr int kRuleWhiteLeft = 105;
constexpr int kRuleRight = 5654;

// The Info picture's right edge (120 + 960 twips) lies past lblInfo's left
// edge (1050 twips).
constexpr int kInfoPictureOverlap = twipsToPixels(120 + 960) - twipsToPixels(1050);
static_assert(kInfoPictureOverlap == 2);

// The window's face: the light grey of a classic dialog, which the etched
// rule and the black texts are drawn for.
const QColor kFace(240, 240, 240);

// The etched rule: a grey line 1 pixel high, a white line 2 pixels high
// under it.
class EtchedRule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter painter(this);
        painter.fillRect(0, 0, width(), 1, QColor(128, 128, 128));
        const int whiteLeft = twipsToPixels(kRuleWhiteLeft) - twipsToPixels(kRuleLeft);
        painter.fillRect(whiteLeft, 1, width() - whiteLeft, 2, Qt::white);
    }
};

} // namespace

HelpWindow::HelpWindow(const Frame &frame, QWidget *parent) : QDialog(parent), m_escCloses(frame.escCloses)
{
    loadPictures();
    holdProgramLook(this);
    setWindowTitle(frame.caption);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowIcon(QIcon(QStringLiteral(":/icon.png")));
    setFixedSize(twipsRect(0, 0, 5730, 3555).size());
    // The texts are black and the rule is etched in grey and white: both are
    // drawn for a light face, so the face is fixed too, and a dark desktop
    // scheme cannot put black text on a dark window. The OK button keeps the
    // desktop's colours; its text and face come from the same scheme.
    QPalette face = palette();
    face.setColor(QPalette::Window, kFace);
    face.setColor(QPalette::WindowText, Qt::black);
    setPalette(face);
    setAutoFillBackground(true);

    auto *image = placed(new QLabel(this), QStringLiteral("Image1"), frame.image);
    image->setScaledContents(true);
    image->setPixmap(QPixmap(frame.picture));

    const int ruleLeft = twipsToPixels(kRuleLeft);
    placed(new EtchedRule(this), QStringLiteral("Line1"),
           QRect(ruleLeft, twipsToPixels(frame.ruleTop), twipsToPixels(kRuleRight) - ruleLeft, 3));

    m_ok = placed(new QPushButton(tr("OK"), this), QStringLiteral("cmdOK"), frame.ok);
    m_ok->setDefault(true);
    m_ok->setFocus(Qt::OtherFocusReason);
    connect(m_ok, &QPushButton::clicked, this, &HelpWindow::okClicked);
}

QLabel *HelpWindow::addLabel(const QString &name, const QString &text, const QRect &twips)
{
    auto *label = placed(new QLabel(text, this), name, twips);
    label->setWordWrap(true);
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

void HelpWindow::okClicked() { accept(); }

void HelpWindow::keyPressEvent(QKeyEvent *event)
{
    // Esc is OK's in the Info window and nobody's in the About window; the
    // close box closes either.
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        if (m_escCloses)
            m_ok->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

AboutWindow::AboutWindow(QWidget *parent)
    : HelpWindow({tr("About"), QStringLiteral(":/about.png"), twipsRect(30, 120, 960, 960), 2445,
                  twipsRect(4260, 3075, 1245, 345), false},
                 parent)
{
    setObjectName(QStringLiteral("frmAbout"));
    addLabel(QStringLiteral("lblTitle"), tr("Velmora WSC Save State Editor"),
             twipsRect(1050, 240, 3885, 480));
    m_version = addLabel(QStringLiteral("lblVersion"), QString(), twipsRect(1050, 780, 3885, 225));
    m_description = addLabel(QStringLiteral("lblDescription"), QString(), twipsRect(1050, 1125, 3885, 1170));
    // One line that only just fits its box: wrapped, its last word would
    // drop out of sight.
    QLabel *credit = addLabel(QStringLiteral("Label10"), creditLine(), twipsRect(3270, 2220, 2400, 195));
    credit->setFont(creditFont());
    credit->setWordWrap(false);
    addLabel(QStringLiteral("lblDisclaimer"),
             tr("Note: This editor edits the SAVE STATE ONLY.  It does not edit the save file."),
             twipsRect(255, 2625, 3870, 825));
    fillTexts();
}

void AboutWindow::fillTexts()
{
    // The version comes from the build; the minor number is not shown.
    m_version->setText(tr("Version: %1.%2").arg(VLM_VERSION_MAJOR).arg(VLM_VERSION_PATCH));
    m_description->setText(
        tr("This program edits the save state of VLM for the WonderSwan Color.  ") + kCrLf + kCrLf +
        tr("Many thanks to our two beta testers, who tried every button and told us what went wrong."));
}

InfoWindow::InfoWindow(QWidget *parent)
    : HelpWindow({tr("Info"), QStringLiteral(":/info.png"), twipsRect(120, 150, 960, 960), 2805,
                  twipsRect(4260, 3060, 1260, 345), true},
                 parent)
{
    setObjectName(QStringLiteral("frmAbout1"));
    m_info = addLabel(QStringLiteral("lblInfo"), QString(), twipsRect(1050, 150, 4455, 2610));
    // The picture reaches 2 pixels into this box; the text starts clear of it.
    m_info->setContentsMargins(kInfoPictureOverlap, 0, 0, 0);
    addLabel(QStringLiteral("lblDisclaimer"), tr("Warning: Don't spit into the wind."),
             twipsRect(120, 2910, 3870, 255));
    fillTexts();
}

void InfoWindow::fillTexts()
{
    const QStringList lines = {
        tr("Information: "),
        QString(),
        tr("When setting the experience to maximum you'll gain all 50 levels after the first battle "
           "you win."),
        QString(),
        tr("To play save state on WSCamp:"),
        tr("1. Edit the Cygne saved state how you like."),
        tr("2. Run Cygne and load the state."),
        tr("3. Save the game from within the game itself."),
        tr("4. Copy the *.sav over to your WSCamp directory with all the *.sav files are at for WSCamp."),
        tr("5. Run WSCamp and resave the game within the game itself.  And you're done."),
    };
    m_info->setText(lines.join(kCrLf));
}

} // namespace ui
