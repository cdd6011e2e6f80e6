#include "ui/sheetpage.h"

#include "ui/uifonts.h"

#include <QColor>
#include <QScrollBar>
#include <QString>

namespace vantorel {

namespace {

// The warning colour of the window's overspent points.
const QString kWarning = QColor(255, 0, 0).name();

QString Html(const std::string& text)
{
    return QString::fromStdString(text).toHtmlEscaped();
}

QString Cell(const QString& html, bool number = false)
{
    return number ? QStringLiteral("<td align=\"right\">%1</td>").arg(html)
                  : QStringLiteral("<td>%1</td>").arg(html);
}

QString Row(const QStringList& cells)
{
    return QStringLiteral("<tr>") + cells.join(QString()) + QStringLiteral("</tr>");
}

QString HeadingRow(const QStringList& headings, int textColumns = 1)
{
    QString row = QStringLiteral("<tr>");
    for (int i = 0; i < headings.size(); ++i) {
        row +=
            QStringLiteral("<th align=\"%1\">%2</th>").arg(i < textColumns ? "left" : "right", headings[i]);
    }
    return row + QStringLiteral("</tr>");
}

QString TableStart()
{
    return QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"1\">");
}

QString ProblemsHtml(const CharacterSheet& sheet)
{
    if (sheet.Problems.empty()) {
        return {};
    }
    QString html =
        QStringLiteral("<p style=\"color:%1; margin:0\"><b>Problems</b></p>"
                       "<ul style=\"color:%1; margin-top:2px; margin-bottom:6px; -qt-list-indent:1\">")
            .arg(kWarning);
    for (const std::string& problem : sheet.Problems) {
        html += QStringLiteral("<li>%1</li>").arg(Html(problem));
    }
    return html + QStringLiteral("</ul>");
}

QString TitleHtml(const CharacterSheet& sheet)
{
    QStringList facts;
    for (const std::string& fact : sheet.Facts) {
        facts << Html(fact);
    }
    return QStringLiteral(
               "<p style=\"font-size:15px; margin:0\"><b>%1</b></p><p style=\"margin-top:1px\">%2</p>")
        .arg(Html(sheet.Title), facts.join(QStringLiteral("<br>")));
}

QString AttributesHtml(const CharacterSheet& sheet)
{
    QString attributes = TableStart() + HeadingRow({"Attribute", "Value", "Cost"});
    for (const SheetAttribute& attribute : sheet.Attributes) {
        attributes += Row({Cell(Html(attribute.Caption)), Cell(QString::number(attribute.Value), true),
                           Cell(QString::number(attribute.Cost), true)});
    }
    QString derived = TableStart() + HeadingRow({"Derived value", "Value"});
    for (const SheetDerivedValue& value : sheet.Derived) {
        derived += Row({Cell(Html(value.Caption)), Cell(Html(value.Value), true)});
    }
    QString html = QStringLiteral("<table width=\"100%\" cellspacing=\"0\" cellpadding=\"0\"><tr>"
                                  "<td valign=\"top\" width=\"52%\">%1</table></td><td width=\"4%\"></td>"
                                  "<td valign=\"top\" width=\"44%\">%2</table></td></tr></table>")
                       .arg(attributes, derived);
    QStringList lines;
    for (const SheetPoints* points : {&sheet.AttributePoints, &sheet.SkillPoints}) {
        const QString line =
            QStringLiteral("<b>%1:</b> %2").arg(Html(points->Caption), Html(points->Summary()));
        lines << (points->Overspent()
                      ? QStringLiteral("<span style=\"color:%1\">%2</span>").arg(kWarning, line)
                      : line);
    }
    return html + QStringLiteral("<p style=\"margin-top:6px; margin-bottom:0\">%1</p>")
                      .arg(lines.join(QStringLiteral("<br>")));
}

QString SkillsHtml(const CharacterSheet& sheet)
{
    QString html =
        QStringLiteral("<p style=\"font-size:13px; margin-top:4px; margin-bottom:2px\"><b>Skills</b>"
                       " <span style=\"font-size:11px; color:#606060\">(bold: complex)</span></p>");
    if (sheet.Categories.empty()) {
        return html + QStringLiteral("<p>No skills.</p>");
    }
    html += TableStart() + HeadingRow({"Skill", "Level", "Spec.", "Cost"});
    for (const SheetCategory& category : sheet.Categories) {
        html += QStringLiteral("<tr><td colspan=\"4\" style=\"padding-top:4px\"><b><i>%1</i></b></td></tr>")
                    .arg(Html(category.Name));
        for (const SheetSkill& skill : category.Skills) {
            const QString name =
                skill.Complex ? QStringLiteral("<b>%1</b>").arg(Html(skill.Name)) : Html(skill.Name);
            html += Row(
                {Cell(name), Cell(QString::number(skill.Level), true),
                 Cell(skill.Specializations > 0 ? QString::number(skill.Specializations) : QString(), true),
                 Cell(QString::number(skill.Cost), true)});
        }
    }
    return html + QStringLiteral("</table>");
}

} // namespace

SheetPage::SheetPage(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("SheetPage"));
    setAccessibleName(QStringLiteral("Character sheet"));
    setFont(FormFont());
    setOpenLinks(false);
    setFrameShape(QFrame::NoFrame);
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    document()->setDocumentMargin(6);
}

void SheetPage::setSheet(const CharacterSheet& sheet)
{
    if (!m_stale && sheet == m_sheet && !document()->isEmpty()) {
        return;
    }
    m_sheet = sheet;
    m_stale = true;
    if (isVisible()) {
        render();
    }
}

void SheetPage::showEvent(QShowEvent* event)
{
    if (m_stale) {
        render();
    }
    QTextBrowser::showEvent(event);
}

void SheetPage::render()
{
    const int scrolled = verticalScrollBar()->value();
    setHtml(ProblemsHtml(m_sheet) + TitleHtml(m_sheet) + AttributesHtml(m_sheet) + SkillsHtml(m_sheet));
    verticalScrollBar()->setValue(scrolled);
    m_stale = false;
}

} // namespace vantorel
