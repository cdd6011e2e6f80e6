#pragma once

// Checks JSON exports against docs/character.schema.json with a real
// validator: Python's jsonschema (Debian's python3-jsonschema), run on its
// own scratch home so that it reads and leaves no user's files.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace vantorel::testing {

// What the validator says against each of `files`, one complaint a line,
// naming the file and where in it; empty when every file is valid. A
// schema that is no valid JSON Schema, or a validator that cannot run, is
// a complaint too.
inline QString SchemaComplaints(const QStringList& files)
{
    static const char* const kScript = R"(
import json, sys
import jsonschema
with open(sys.argv[1], encoding="utf-8") as f:
    schema = json.load(f)
validator_class = jsonschema.validators.validator_for(schema)
validator_class.check_schema(schema)
validator = validator_class(schema)
complaints = []
for path in sys.argv[2:]:
    with open(path, encoding="utf-8") as f:
        document = json.load(f)
    for error in validator.iter_errors(document):
        where = "/".join(str(part) for part in error.absolute_path)
        complaints.append(path + ": " + where + ": " + error.message[:300])
print("\n".join(complaints))
sys.exit(1 if complaints else 0)
)";
    QTemporaryDir home;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char* variable : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR"}) {
        environment.insert(QString::fromLatin1(variable), home.path());
    }
    environment.insert(QStringLiteral("PYTHONDONTWRITEBYTECODE"), QStringLiteral("1"));
    QProcess python;
    python.setProcessEnvironment(environment);
    python.start(QStringLiteral("python3"), QStringList{QStringLiteral("-c"), QString::fromLatin1(kScript),
                                                        QStringLiteral(ZADUZIR_CHARACTER_SCHEMA)} +
                                                files);
    if (!python.waitForFinished(120'000)) {
        return QStringLiteral("the validator did not run: ") + python.errorString();
    }
    if (python.exitStatus() == QProcess::NormalExit && python.exitCode() == 0) {
        return {};
    }
    return QString::fromUtf8(python.readAllStandardOutput() + python.readAllStandardError()).trimmed();
}

} // namespace vantorel::testing
