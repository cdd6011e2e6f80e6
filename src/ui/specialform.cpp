#include "ui/specialform.h"

#include "core/characterrules.h"
#include "ui/formwidgets.h"
#include "ui/widgets/announcer.h"
#include "ui/widgets/uifonts.h"

#include <QLabel>
#include <QPushButton>

namespace vantorel {

namespace {

constexpr QSize kClientSize{265, 120};

// Neither button is a default: Enter must not add or remove by accident.
QPushButton* MakeButton(QWidget* parent, const char* objectName, const QString& text, const QRect& geometry)
{
    auto* button = new QPushButton(text, parent);
    button->setObjectName(QLatin1String(objectName));
    button->setAutoDefault(false);
    button->setDefault(false);
    button->setGeometry(geometry);
    return button;
}

} // namespace

SpecialForm::SpecialForm(QWidget* parent)
    : QDialog(parent, Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint)
{
    setObjectName(QStringLiteral("SpecialForm"));
    setWindowTitle(tr("Specialization"));
    setModal(true);
    setFont(FormFont());
    setFixedSize(kClientSize);

    m_titleLine = new QLabel(this);
    m_titleLine->setObjectName(QStringLiteral("Label1"));
    m_titleLine->setFont(FormFont(true));
    m_titleLine->setAlignment(Qt::AlignCenter);
    m_titleLine->setGeometry(8, 8, 249, 17);

    // The price under the caption: the dialog only counts, and the points
    // are charged when it closes, so say beforehand what each one costs.
    m_costLine = new QLabel(QString::fromStdString(CharacterRules::SpecializationCostLine()), this);
    m_costLine->setObjectName(QStringLiteral("CostLine"));
    m_costLine->setAlignment(Qt::AlignCenter);
    m_costLine->setGeometry(8, 27, 249, 16);

    // Side by side, Remove on the left and Add on the right, each wide enough
    // for its whole text; Close centred below them.
    m_closeButton = MakeButton(this, "CloseButton", tr("Close"), QRect(104, 88, 57, 25));
    m_removeButton = MakeButton(this, "RemoveButton", tr("Remove Specialization"), QRect(8, 48, 122, 33));
    m_addButton = MakeButton(this, "AddButton", tr("Add Specialization"), QRect(135, 48, 122, 33));

    m_announcer = new Announcer(this);
    m_announcer->setObjectName(QStringLiteral("SpecialFormAnnouncer"));

    setTabOrder(m_closeButton, m_removeButton);
    setTabOrder(m_removeButton, m_addButton);

    connect(m_addButton, &QPushButton::clicked, this, &SpecialForm::onAdd);
    connect(m_removeButton, &QPushButton::clicked, this, &SpecialForm::onRemove);
    connect(m_closeButton, &QPushButton::clicked, this, &SpecialForm::accept);

    m_closeButton->setFocus();
}

void SpecialForm::SetValues(const std::string& skillName, int16_t count)
{
    m_counter.SetValues(skillName, count);
    refreshTitleLine();
    m_closeButton->setFocus();
}

void SpecialForm::onAdd()
{
    m_counter.Add();
    refreshTitleLine();
    m_announcer->say(QString::fromStdString(m_counter.CountLine()));
}

void SpecialForm::onRemove()
{
    if (m_counter.GetValues() <= 0) {
        // The dialog refuses nothing, but a silent click leaves a screen
        // reader user wondering.
        m_announcer->say(QString::fromStdString(m_counter.NothingToRemoveLine()));
        return;
    }
    m_counter.Remove();
    refreshTitleLine();
    m_announcer->say(QString::fromStdString(m_counter.CountLine()));
}

void SpecialForm::refreshTitleLine()
{
    m_titleLine->setText(QString::fromStdString(m_counter.TitleLine()));
    SetAccessibleDescription(m_addButton, QString::fromStdString(m_counter.AddDescription()));
    SetAccessibleDescription(m_removeButton, QString::fromStdString(m_counter.RemoveDescription()));
}

} // namespace vantorel
