// The last run's values as QSettings keys: "paths/project",
// "paths/destination", "options/application", "options/translate",
// "options/embed".
#include "ui/last_run_settings.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QRadioButton>
#include <QSettings>

#include "ui/main_controls.h"

namespace tarnwick {

namespace {

// NativeFormat with UserScope keeps the values per user: in the registry on Windows, in a
// configuration file on Linux.
QSettings UserSettings() {
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QString::fromLatin1(kOrganisationName),
                     QString::fromLatin1(kApplicationName));
}

// A key never written gives an invalid QVariant and leaves the box alone, while a kept empty text
// is valid and empties it.
void RestoreText(const QSettings& settings, const char* key, QLineEdit* box) {
    const QVariant value = settings.value(QLatin1String(key));
    if (value.isValid()) box->setText(value.toString());
}

// toBool also reads a tick that the store hands back as the text "true" or "false".
void RestoreTick(const QSettings& settings, const char* key, QAbstractButton* button) {
    const QVariant value = settings.value(QLatin1String(key));
    if (value.isValid()) button->setChecked(value.toBool());
}

}  // namespace

void RestoreLastRun(const MainControls& c) {
    const QSettings settings = UserSettings();
    RestoreText(settings, "paths/project", c.infiles);
    RestoreText(settings, "paths/destination", c.outdir);
    // Only a kept true needs action. Applet is ticked from the start, and ticking option4 unticks
    // it through their button group.
    if (settings.value(QStringLiteral("options/application")).toBool()) c.option4->setChecked(true);
    RestoreTick(settings, "options/translate", c.doCode);
    RestoreTick(settings, "options/embed", c.incVB);
}

// The keys must stay the same as in RestoreLastRun, or a value is written and never read back.
// QSettings writes out what is pending when settings is destroyed.
void RememberRun(const MainControls& c) {
    QSettings settings = UserSettings();
    settings.setValue(QStringLiteral("paths/project"), c.infiles->text());
    settings.setValue(QStringLiteral("paths/destination"), c.outdir->text());
    settings.setValue(QStringLiteral("options/application"), c.option4->isChecked());
    settings.setValue(QStringLiteral("options/translate"), c.doCode->isChecked());
    settings.setValue(QStringLiteral("options/embed"), c.incVB->isChecked());
}

}  // namespace tarnwick
