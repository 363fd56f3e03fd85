/*
 * Checks the interface texts: the two language tables must agree with each other, literal keys in
 * the sources must be in the English one, and the translator must fill in values and fall back as
 * expected. Since the key sets are equal, the second check covers Ukrainian too.
 */
#include "i18n/i18n.h"
#include "platform/files.h"
#include "support/printers.h"

#include <QDirIterator>
#include <QJsonDocument>
#include <QJsonObject>
#include <QRegularExpression>

#include <gmock/gmock.h>

namespace {

QJsonObject table(const QString& code)
{
    return QJsonDocument::fromJson(platform::read_file(":/labrevo/texts/" + code + ".json")).object();
}

QStringList captures(const QString& pattern, const QString& text)
{
    QStringList found;
    for (const auto& match : QRegularExpression(pattern).globalMatch(text))
        found << match.captured(1);
    // Sorted, so that a translation may order its placeholders differently; repeats stay and must
    // match in number.
    found.sort();
    return found;
}

TEST(Texts, BothLanguagesHaveTheSameKeysAndPlaceholders)
{
    const QJsonObject english = table("en");
    const QJsonObject ukrainian = table("uk");
    // JSON that does not parse gives an empty object, and two empty tables would agree.
    ASSERT_FALSE(english.isEmpty());
    EXPECT_EQ(english.keys(), ukrainian.keys());
    for (const QString& key : english.keys()) {
        const auto placeholders = [&key](const QJsonObject& texts) {
            return captures(R"(\{(\w+)\})", texts[key].toString());
        };
        EXPECT_EQ(placeholders(english), placeholders(ukrainian)) << key.toStdString();
    }
}

TEST(Texts, EveryKeyThatTheSourcesLookUpExists)
{
    const QJsonObject texts = table("en");
    for (QDirIterator files(SOURCE_DIR "/src", QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        const QString source = platform::read_file(files.next());
        // Only a complete literal counts: t("btn_history") is checked, a key joined with + is not.
        for (const QString& key : captures(R"re(\b(?:t|t_|get_t|qsTrId)\("(\w+)"[,)])re", source))
            EXPECT_TRUE(texts.contains(key)) << key.toStdString() << " in " << files.fileName().toStdString();
    }
}

TEST(Texts, AreLookedUpAndFilledInOnePass)
{
    const i18n::Translator t{i18n::Language::English};
    // A second pass would also replace the {doctor_email} that came in as the value of inv_num.
    EXPECT_EQ(t("invoice_sent_success", {{"inv_num", "{doctor_email}"}, {"doctor_email", "a@b"}}),
              "Invoice #{doctor_email} sent to a@b");
    // An unsupported language code falls back to Ukrainian, and an unknown key comes back as
    // itself.
    EXPECT_EQ(i18n::get_t("btn_history", i18n::language_from_code("fr")), "Історія");
    EXPECT_EQ(i18n::get_t(QString("unknown")), "unknown");
}

} // namespace
