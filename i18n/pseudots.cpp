// Turns a .ts file that lupdate made from the sources into the pseudo language: every text its
// English source with accented letters and a mark at each end ("⟦Ŏñéś⟧"), so that a text shown
// without the marks never went through translation. Placeholders (%1, %n, %L1) stay as they are.
//
// Usage: pseudots FILE.ts (rewritten in place)

#include <QFile>
#include <QHash>
#include <QXmlStreamReader>
#include <QXmlStreamWriter>

#include <cstdio>

namespace {

// Wraps the text in the two marks and maps each letter in the table to its accented form; other
// characters pass through. After a '%', an 'L' or 'n' and any run of digits are copied untouched,
// so the placeholder still works. For example, "Rank %1" becomes "⟦Råñk %1⟧", and the 'n' of "%n"
// stays plain instead of turning into 'ñ'.
QString pseudo(const QString &source)
{
    static const QHash<QChar, QChar> accented = {
        {u'A', u'Å'}, {u'a', u'å'}, {u'C', u'Ç'}, {u'c', u'ç'}, {u'E', u'É'}, {u'e', u'é'},
        {u'I', u'Î'}, {u'i', u'î'}, {u'N', u'Ñ'}, {u'n', u'ñ'}, {u'O', u'Ŏ'}, {u'o', u'ö'},
        {u'S', u'Ś'}, {u's', u'ś'}, {u'U', u'Û'}, {u'u', u'û'}, {u'Y', u'Ý'}, {u'y', u'ý'}};
    QString out = QStringLiteral("⟦");
    for (qsizetype i = 0; i < source.size(); ++i) {
        out += accented.value(source[i], source[i]);
        if (source[i] != u'%')
            continue;
        // A placeholder: %n, %1, %L1.
        if (i + 1 < source.size() && (source[i + 1] == u'L' || source[i + 1] == u'n'))
            out += source[++i];
        while (i + 1 < source.size() && source[i + 1].isDigit())
            out += source[++i];
    }
    return out + QStringLiteral("⟧");
}

// An element's text, with the characters lupdate writes as <byte value="xd"/>.
QString readText(QXmlStreamReader &in)
{
    QString text;
    // Stops at the first end tag that is still open. That is the element's own end, because each
    // nested byte element is consumed whole by skipCurrentElement.
    while (!in.atEnd()) {
        const QXmlStreamReader::TokenType token = in.readNext();
        if (token == QXmlStreamReader::Characters) {
            text += in.text();
        } else if (token == QXmlStreamReader::StartElement && in.name() == u"byte") {
            const QString value = in.attributes().value(QStringLiteral("value")).toString();
            bool ok = false;
            // The value is hex with a leading 'x' ("xd" gives 0xd), otherwise decimal. A value
            // that fails to parse adds nothing to the text.
            const uint code =
                value.startsWith(u'x') ? value.mid(1).toUInt(&ok, 16) : value.toUInt(&ok, 10);
            if (ok)
                text += QChar(char16_t(code));
            in.skipCurrentElement();
        } else if (token == QXmlStreamReader::EndElement) {
            break;
        }
    }
    return text;
}

// Writes an element of text; a CR as a character reference, which XML does not fold into a
// line end as it does a plain CR.
void writeText(QXmlStreamWriter &out, const QString &element, const QString &text)
{
    out.writeStartElement(element);
    // For example, "a\rb" splits into "a" and "b" and is written as "a&#xd;b". A text with no CR
    // is a single piece and gets no reference.
    const QStringList pieces = text.split(u'\r');
    for (qsizetype i = 0; i < pieces.size(); ++i) {
        if (i > 0)
            out.writeEntityReference(QStringLiteral("#xd"));
        out.writeCharacters(pieces[i]);
    }
    out.writeEndElement();
}

} // namespace

int main(int argc, char *argv[])
{
    // Exits with 2 for wrong usage and 1 for any read, parse or write failure.
    if (argc != 2) {
        std::fprintf(stderr, "usage: pseudots FILE.ts\n");
        return 2;
    }
    QFile file(QString::fromLocal8Bit(argv[1]));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "pseudots: cannot read %s\n", argv[1]);
        return 1;
    }
    QXmlStreamReader in(&file);
    // The whole output is built in memory first. The file is reopened for writing only once the
    // input has been read to its end.
    QByteArray made;
    QXmlStreamWriter out(&made);
    out.setAutoFormatting(true);
    out.writeStartDocument();
    out.writeDTD(QStringLiteral("<!DOCTYPE TS>"));
    // A fresh root replaces the input's own, so the file's language always reads "en", whatever
    // the input's TS element said.
    out.writeStartElement(QStringLiteral("TS"));
    out.writeAttribute(QStringLiteral("version"), QStringLiteral("2.1"));
    out.writeAttribute(QStringLiteral("language"), QStringLiteral("en"));
    int messages = 0;
    while (!in.atEnd()) {
        if (in.readNext() == QXmlStreamReader::StartElement && in.name() == u"context") {
            QString context;
            while (in.readNextStartElement()) {
                if (in.name() == u"name") {
                    context = in.readElementText();
                    out.writeStartElement(QStringLiteral("context"));
                    out.writeTextElement(QStringLiteral("name"), context);
                } else if (in.name() == u"message") {
                    const bool numerus = in.attributes().value(QStringLiteral("numerus")) == u"yes";
                    QString source, comment;
                    // Only source and comment are kept from each message. Location and any
                    // existing translation are skipped, so every translation is made anew from the
                    // source.
                    while (in.readNextStartElement()) {
                        if (in.name() == u"source")
                            source = readText(in);
                        else if (in.name() == u"comment")
                            comment = readText(in);
                        else
                            in.skipCurrentElement();
                    }
                    out.writeStartElement(QStringLiteral("message"));
                    if (numerus)
                        out.writeAttribute(QStringLiteral("numerus"), QStringLiteral("yes"));
                    writeText(out, QStringLiteral("source"), source);
                    if (!comment.isEmpty())
                        writeText(out, QStringLiteral("comment"), comment);
                    if (numerus) {
                        out.writeStartElement(QStringLiteral("translation"));
                        // Both plural forms get the same text, because the pseudo language has
                        // nothing to tell them apart.
                        writeText(out, QStringLiteral("numerusform"), pseudo(source));
                        writeText(out, QStringLiteral("numerusform"), pseudo(source));
                        out.writeEndElement();
                    } else {
                        writeText(out, QStringLiteral("translation"), pseudo(source));
                    }
                    out.writeEndElement();
                    ++messages;
                } else {
                    in.skipCurrentElement();
                }
            }
            out.writeEndElement();
        }
    }
    out.writeEndDocument();
    // A parse error or a file with no messages leaves the file untouched.
    if (in.hasError() || messages == 0) {
        std::fprintf(stderr, "pseudots: %s: %s\n", argv[1],
                     in.hasError() ? qPrintable(in.errorString()) : "no messages");
        return 1;
    }
    file.close();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(made) != made.size()) {
        std::fprintf(stderr, "pseudots: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
