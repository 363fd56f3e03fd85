/*
 * Holds the case folding used by the search to Qt's result, byte for byte, and then checks the SQL
 * function any_like. The folding is tried on all code points that UTF-8 can encode and on random
 * malformed input. The last test runs any_like through a real connection, against texts whose
 * match depends on folding, on a NUL or on replaced bytes.
 */
#include "database/case_fold.h"
#include "database/connection.h"

#include <QByteArrayList>
#include <QString>
#include <SQLiteCpp/Column.h>
#include <SQLiteCpp/Statement.h>
#include <gtest/gtest.h>

#include <random>

namespace {

using database::CaseFolder;

/// The fold that the search is held to: Qt's simple folding, after Qt's reading of the bytes.
QByteArray qt_fold(QByteArrayView text)
{
    // Malformed bytes become U+FFFD in fromUtf8, so the expected result contains that character
    // where the input was broken.
    return QString::fromUtf8(text).toCaseFolded().toUtf8();
}

// Also checks that a NUL follows the folded text, just past its stated size. The copy makes the
// result independent of the folder's buffer.
QByteArray as_bytes(QByteArrayView folded)
{
    EXPECT_EQ(folded.data()[folded.size()], '\0');
    return folded.toByteArray();
}

TEST(CaseFold, FoldsEveryCodePointAsQtDoes)
{
    CaseFolder folder;
    int differing = 0;
    for (char32_t letter = 0; letter <= 0x10FFFF; ++letter) {
        // Surrogates have no valid UTF-8 form.
        if (letter >= 0xD800 && letter <= 0xDFFF)
            continue;
        // The letters around it show that folding goes on correctly after the code point: the
        // final "Z" must become "z".
        const QByteArray text = "a" + QString::fromUcs4(&letter, 1).toUtf8() + "Z";
        // All differences are counted, but only the first nine are reported one by one.
        if (as_bytes(folder.fold(text)) != qt_fold(text) && ++differing < 10)
            ADD_FAILURE() << "U+" << std::hex << static_cast<unsigned>(letter);
    }
    EXPECT_EQ(differing, 0);
}

TEST(CaseFold, FoldsWhatIsNoUtf8AsQtDoes)
{
    // Pieces of texts: letters of several lengths, sequences cut short or too long, surrogates, code points
    // beyond Unicode, stray trail bytes, byte order marks and a NUL.
    QByteArrayList pieces =
        QByteArray("a|Z|Ё|ß|ẞ|\u212A|Ⱥ|İ|ﬃ|𐐀|ΣΑΣ|\xEF\xBB\xBF|\x80|\xBF|\xC0\x80|\xC1\xBF|\xC2|\xC3|"
                   "\xE0\x80\x80|\xE0\xA0|\xE2\x82|\xED\xA0\x80|\xED\xBF\xBF|\xEF\xBF\xBE|"
                   "\xF0\x8F\xBF\xBF|\xF0\x9F\x98|\xF4\x90\x80\x80|\xF5\x80|"
                   "\xF8\x88\x80\x80\x80|\xFE|\xFF")
            .split('|');
    // Added separately, because the literal above would end at a NUL.
    pieces.append(QByteArray(1, '\0'));
    // The fixed seed repeats the same texts on each run, so a failure can be reproduced.
    std::mt19937 random(28);
    std::uniform_int_distribution<qsizetype> piece(0, pieces.size() - 1);
    std::uniform_int_distribution<int> count(0, 12);
    std::uniform_int_distribution<int> byte(0, 255);
    // One folder serves all rounds, so anything left over from an earlier, longer text would show.
    CaseFolder folder;
    for (int round = 0; round < 200'000; ++round) {
        QByteArray text;
        for (int n = count(random); n > 0; --n) {
            // Every other text is of any bytes at all, so that no combination is left out.
            if (round % 2)
                text += static_cast<char>(byte(random));
            else
                text += pieces[piece(random)];
        }
        // Hex makes bytes that are no text readable in the failure message.
        ASSERT_EQ(as_bytes(folder.fold(text)).toHex(' '), qt_fold(text).toHex(' ')) << text.toHex(' ').data();
    }
}

TEST(AnyLike, FindsAKeywordWhereLikeFindsItInTheFoldedText)
{
    database::Connection db(":memory:");
    SQLite::Statement query(db.native(), "SELECT any_like(?, ?)");
    // The keyword is folded here, before it is bound, while the text goes in raw for any_like to
    // fold. std::string carries the length along, so a NUL in the text does not cut it short.
    const auto finds = [&query](const QString& keyword, const QByteArray& text) {
        query.reset();
        query.bind(1, ('%' + keyword.toCaseFolded() + '%').toStdString());
        query.bind(2, text.toStdString());
        return query.executeStep() && query.getColumn(0).getInt() == 1;
    };
    // The length 7 keeps the part behind the NUL, which LIKE must then not see. The underscore
    // stands for any one letter, here the "е" of "Мельник". A keyword of two words is one pattern,
    // so their order counts.
    const std::tuple<const char*, QString, QByteArray, bool> cases[] = {
        {"a Latin text in capitals", "smith", "MARY SMITH", true},
        {"a letter that folds to ASCII", "kelvin", "\u212Aelvin", true},
        {"a text that LIKE ends at its NUL", "after", QByteArray("a\0after", 7), false},
        {"a byte that is no UTF-8, read as U+FFFD", "\uFFFD", "\xBF", true},
        {"U+FFFF, which LIKE reads as U+FFFD", QString(QChar(0xFFFF)), "\xBF", true},
        {"a wildcard", "м_льник", "Іван Мельник", true},
        {"a word in another order", "мельник іван", "Іван Мельник", false},
    };
    for (const auto& [name, keyword, text, found] : cases)
        EXPECT_EQ(finds(keyword, text), found) << name;
}

} // namespace
