// Build step: the catalogues (Qt Linguist .ts files) made into a table for the program's
// toolkit-free parts and into a JSON file for the page, one for each language. It fails,
// naming each text, where a catalogue lacks a text that the sources mark (as lupdate
// extracted them into the first file) or leaves one unfinished: a text stays in English
// only where its translation says so, by being the source itself, finished.
// Beside them, languages.json lists the languages for the page to choose from, as the
// program's own table names them.
// Usage: make_catalogue EXTRACTED.ts TABLE.cpp JSON_DIR CATALOGUE.ts...
#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSaveFile>
#include <QXmlStreamReader>
#include <cstdio>
#include <map>
#include <utility>

#include "i18n/Languages.h"

namespace {

using TKey = std::pair<QByteArray, QByteArray>;  // context, source

struct TMessage {
    QByteArray translation;
    bool finished = false;
};

struct TCatalogue {
    QString language;
    std::map<TKey, TMessage> messages;
};

bool Read(const QString& path, TCatalogue& catalogue, QString& error) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = path + QStringLiteral(": ") + file.errorString();
        return false;
    }
    QXmlStreamReader xml(&file);
    QByteArray context, source;
    TMessage message;
    bool obsolete = false;
    while (!xml.atEnd()) {
        xml.readNext();
        if (xml.isStartElement()) {
            if (xml.name() == QLatin1String("TS")) catalogue.language = xml.attributes().value("language").toString();
            else if (xml.name() == QLatin1String("name")) context = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("message")) message = {}, source.clear();
            else if (xml.name() == QLatin1String("source")) source = xml.readElementText().toUtf8();
            else if (xml.name() == QLatin1String("translation")) {
                const QString type = xml.attributes().value("type").toString();
                obsolete = type == QLatin1String("obsolete") || type == QLatin1String("vanished");
                message.finished = type.isEmpty();
                message.translation = xml.readElementText().toUtf8();
            }
        } else if (xml.isEndElement() && xml.name() == QLatin1String("message") && !obsolete) {
            catalogue.messages[{context, source}] = message;
        }
    }
    if (xml.hasError()) error = path + QStringLiteral(": ") + xml.errorString();
    return !xml.hasError();
}

// A C++ string literal: octal escapes, which never run on into the next character.
QByteArray Literal(const QByteArray& text) {
    QByteArray out = "\"";
    for (const char c : text) {
        const auto u = static_cast<unsigned char>(c);
        if (c == '"' || c == '\\') out += '\\', out += c;
        else if (u < 0x20 || u >= 0x7F) out += QByteArray("\\") + QByteArray::number(u, 8).rightJustified(3, '0');
        else out += c;
    }
    return out + "\"";
}

bool WriteJson(const QString& path, const QJsonDocument& json) {
    QSaveFile out(path);
    if (out.open(QIODevice::WriteOnly) && out.write(json.toJson(QJsonDocument::Compact)) >= 0 && out.commit())
        return true;
    std::fprintf(stderr, "make_catalogue: cannot write %s\n", qPrintable(path));
    return false;
}

// Each language's code as the catalogues and as the Web name it ("pt_BR", "pt-BR"), its
// name in itself and its direction.
QJsonDocument LanguagesIndex() {
    QJsonArray languages;
    for (const additions::i18n::TLanguage& l : additions::i18n::Languages()) {
        const QString code = QString::fromLatin1(l.code);
        languages.append(QJsonObject{{"code", code},
                                     {"tag", QString(code).replace('_', '-')},
                                     {"name", QString::fromUtf8(l.name)},
                                     {"rtl", l.rightToLeft}});
    }
    return QJsonDocument(languages);
}

QByteArray Identifier(const QString& language) { return "k" + language.toLatin1().replace('-', '_') + "Entries"; }

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: make_catalogue EXTRACTED.ts TABLE.cpp JSON_DIR CATALOGUE.ts...\n");
        return 2;
    }
    QString error;
    TCatalogue extracted;
    if (!Read(args[1], extracted, error)) return std::fprintf(stderr, "make_catalogue: %s\n", qPrintable(error)), 1;

    QByteArray table =
        "// Made by make_catalogue from src/translations/; do not edit.\n"
        "#include \"i18n/Catalogue.h\"\n\n#include <cstring>\n\nnamespace additions::i18n {\nnamespace {\n\n";
    QByteArray lookup = "}  // namespace\n\nstd::span<const TEntry> EntriesOf(const TLanguage& language) {\n";
    QStringList problems;
    for (int i = 4; i < args.size(); ++i) {
        TCatalogue catalogue;
        if (!Read(args[i], catalogue, error)) return std::fprintf(stderr, "make_catalogue: %s\n", qPrintable(error)), 1;
        const QString name = QFileInfo(args[i]).fileName();
        for (const auto& [key, unused] : extracted.messages) {
            const auto found = catalogue.messages.find(key);
            if (found == catalogue.messages.end())
                problems << QStringLiteral("%1: missing [%2] \"%3\"").arg(name, key.first, key.second);
            else if (!found->second.finished || found->second.translation.isEmpty())
                problems << QStringLiteral("%1: unfinished [%2] \"%3\"").arg(name, key.first, key.second);
        }
        QJsonObject json;
        table += "constexpr TEntry " + Identifier(catalogue.language) + "[] = {\n";
        for (const auto& [key, message] : catalogue.messages) {
            if (!extracted.messages.contains(key) || !message.finished) continue;
            table += "    {" + Literal(key.first) + ", " + Literal(key.second) + ", " + Literal(message.translation) +
                     "},\n";
            QJsonObject context = json.value(QString::fromUtf8(key.first)).toObject();
            context.insert(QString::fromUtf8(key.second), QString::fromUtf8(message.translation));
            json.insert(QString::fromUtf8(key.first), context);
        }
        table += "};\n\n";
        lookup += "    if (std::strcmp(language.code, \"" + catalogue.language.toLatin1() + "\") == 0) return " +
                  Identifier(catalogue.language) + ";\n";
        if (!WriteJson(QDir(args[3]).filePath(catalogue.language + QStringLiteral(".json")), QJsonDocument(json)))
            return 1;
    }
    if (!WriteJson(QDir(args[3]).filePath(QStringLiteral("languages.json")), LanguagesIndex())) return 1;
    if (!problems.isEmpty()) {
        for (const QString& p : problems) std::fprintf(stderr, "make_catalogue: %s\n", qPrintable(p));
        std::fprintf(stderr, "make_catalogue: %lld texts to translate (see docs/languages.md)\n",
                     static_cast<long long>(problems.size()));
        return 1;
    }
    table += lookup + "    return {};\n}\n\n}  // namespace additions::i18n\n";
    QSaveFile out(args[2]);
    if (!out.open(QIODevice::WriteOnly) || out.write(table) < 0 || !out.commit())
        return std::fprintf(stderr, "make_catalogue: cannot write %s\n", qPrintable(args[2])), 1;
    return 0;
}
