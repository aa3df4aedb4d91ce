// The language switch: every caption of the main window, the statement
// texts, the worded pictures and the results already on screen follow the
// chosen language at once.
#include "mainwindow/mainwindow.h"

#include "app/userdetailswindow.h"
#include "app/session.h"
#include "mainwindow/consistencywindow.h"
#include "questionnaire/ranking.h"
#include "text/mainwindow_texts.h"
#include "ui/chart.h"
#include "ui/lazypicture.h"
#include "ui/pictures.h"
#include "ui/designunits.h"
#include "util/seams.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>

using namespace tav;
using namespace tav::ui;

// Maps the entry's text to a language; any other text changes nothing. The list holds just these
// two entries, added in buildHeader, so the strings here must match them exactly.
void MainWindow::Combo1_Click()
{
    const QString choice = m_language->currentText();
    if (choice == QLatin1String("English"))
        switchLanguage(Lang::English);
    else if (choice == QLatin1String("Bahasa Melayu"))
        switchLanguage(Lang::Malay);
}

// The session flags and code are set first. Then the pictures, the user-details lists, the
// captions, the statements, the results and the ranking codes each take `lang` directly.
void MainWindow::switchLanguage(Lang lang)
{
    SessionState &s = session();
    const bool en = lang == Lang::English;
    s.IsEnglish = en;
    s.IsMalay = !en;
    // "ENG" for English, "BM" for Malay.
    s.LanguageCode = en ? QStringLiteral("ENG") : QStringLiteral("BM");

    // Through the pending picture, or the one drawn ahead at start-up would
    // replace it when the page is first shown.
    setIconWhenShown(child<QAbstractButton>(this, QStringLiteral("GS")), [lang] { return pictures::startPicture(lang); });
    // The background is repainted with the chosen language, replacing the English painting that
    // was given ahead in buildIntro.
    setPainting(lbl(QStringLiteral("Bimage")),
                [lang](QPainter &p) { pictures::paintWindowBackground(p, lang); });

    // The user-details window's lists show this language's prompt.
    UserDetailsWindow &details = UserDetailsWindow::form();
    // Both occupation lists get the same prompt; the form list has a prompt of its own.
    for (const char *list : {"FOCC", "MOCC"})
        child<QComboBox>(&details, QString::fromLatin1(list))
            ->setEditText(QString::fromUtf8(text::kListPrompt.in(lang)));
    child<QComboBox>(&details, QStringLiteral("optForm"))
        ->setEditText(QString::fromUtf8(text::kFormListPrompt.in(lang)));

    // Read once here and used for the chart title further down.
    const QDate today = tav::clock().now().date();
    lbl(QStringLiteral("Label39"))
        ->setText(QString::fromUtf8(text::kDatePrefix.in(lang)) +
                  tav::clock().dateText());

    // Each table entry pairs a control name with its text in both languages. widgetNamed finds the
    // control by that name.
    for (const text::ControlText &t : text::mainWindowTexts())
        setCaption(widgetNamed(QString::fromLatin1(t.control)), QString::fromUtf8(t.text.in(lang)));

    ConsistencyWindow &consistency = ConsistencyWindow::form();
    for (const text::ControlText &t : text::consistencyWindowTexts()) {
        const QString caption = QString::fromUtf8(t.text.in(lang));
        // An entry with an empty control name stands for the consistency window's own title, not a
        // child control.
        if (*t.control == '\0')
            consistency.setWindowTitle(caption);
        else
            setCaption(child<QWidget>(&consistency, QString::fromLatin1(t.control)), caption);
    }
    // k is a display place, not a pair. buildItemscorePage names each Label51 element by
    // displayPlaceOfPair, so the name for place k goes to element k.
    for (int k = 0; k < 36; ++k) {
        const QString name = subscaleNameAtPlace(k, lang);
        consistency.setSubscaleName(k, name);
        lbl(QStringLiteral("Label51"), k)->setText(name);
    }

    const auto &statements = en ? EnglishStatements : MalayStatements;
    // StatementOrder maps screen position p to a statement index. The same shuffled order is kept
    // across a switch, and only the words change.
    for (int p = 0; p < 72; ++p)
        m_stm[p]->setText(statements[s.StatementOrder[p]]);
    showUserLine(QString::fromUtf8(text::kUserLinePrefix.in(lang)) + s.user.UserName);

    const QString title = en ? EnglishStatementsTitle : MalayStatementsTitle;
    const QString note = en ? EnglishSincerityNote : MalaySincerityNote;
    // These six heading names are the desktop headings from kDesktops in the layout, one per
    // question page.
    for (const char *heading : {"Label5_6", "Label5_1", "Label38_1", "Label59", "Label66", "Label67"})
        lbl(QString::fromLatin1(heading))->setText(title);
    for (int d = 0; d < 6; ++d)
        lbl(QStringLiteral("Label6"), d)->setText(note);

    // Only the chosen language's array of domain names is refreshed; the other array keeps what it
    // held.
    for (int d = 0; d < 6; ++d) {
        if (en)
            EnglishDomainNames[d] = domainNameField(d, Lang::English);
        else
            MalayDomainNames[d] = domainNameField(d, Lang::Malay);
    }

    // Results already on screen, reworded from the last scoring's totals.
    const QString band = switchBandText(GrandTotal, lang);
    // An empty band text leaves Label14 as it was, unlike Label54 below, which is always
    // rewritten.
    if (!band.isEmpty())
        lbl(QStringLiteral("Label14"))->setText(band);
    lbl(QStringLiteral("Label54"))->setText(switchLowComment(LowItemsTotal, lang));
    m_chart1->setTitle(domainChartTitle(s.user.UserName, today, tav::clock().locale(), lang));

    setPainting(lbl(QStringLiteral("Intro_image")), [lang](QPainter &p) { pictures::paintIntroPicture(p, lang); });
    // Pictures are given as producers, built when the label is shown. Each lambda captures `lang`
    // by value.
    setPictureWhenShown(lbl(QStringLiteral("Per_intro")), [lang] { return pictures::personalityPicture(lang); });
    for (QLabel *header : m_desktopHeader)
        setPictureWhenShown(header, [lang] { return pictures::desktopHeader(lang); });

    // The three scoring steps run after every caption and statement above has been set.
    Score_sorting();
    Calculate_ItemScore();
    Sub_personality_score();

    // The same code-to-label mapping (gridLabelOfCode) that buildRankingPanel used, so each code
    // lands on its own grid label.
    for (int k = 0; k < kRankingCodeCount; ++k)
        m_label61[gridLabelOfCode(k)]->setText(rankingCode(k, lang));
}
