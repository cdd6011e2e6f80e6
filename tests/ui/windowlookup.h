#pragma once

#include <QDir>
#include <QFile>
#include <QObject>
#include <QString>
#include <QTemporaryDir>

// The objectName of element `index` of a control array, such as "Att(3)".
inline QString Indexed(const char* control, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(control)).arg(index);
}

// The descendant of `parent` of type T named `name`. A missing control is a
// fault of the window under test, so the run ends with its name.
template <typename T> T* FindNamed(const QObject* parent, const QString& name)
{
    T* found = parent->findChild<T*>(name);
    if (!found) {
        qFatal("no %s named %s", T::staticMetaObject.className(), qPrintable(name));
    }
    return found;
}

// Writes `catalogue` as skills.txt into `directory` and makes that the
// working directory, where the window looks for its catalogue first.
inline bool UseCatalogue(const QTemporaryDir& directory, const char* catalogue)
{
    QFile file(directory.filePath(QStringLiteral("skills.txt")));
    if (!directory.isValid() || !file.open(QIODevice::WriteOnly) || file.write(catalogue) < 0) {
        return false;
    }
    file.close();
    return QDir::setCurrent(directory.path());
}
