#pragma once

#include <QList>
#include <QString>

namespace records {

enum class ToothSystem { Universal, Fdi };

/// "US" or "ISO".
QString tooth_system_code(ToothSystem system);

/// Every code but "ISO" stands for the Universal numbering.
ToothSystem tooth_system_from_code(const QString& code);

/// The two rows of the tooth chart, left to right.
struct ChartRows {
    QList<int> upper;
    QList<int> lower;
};

ChartRows get_teeth_data(ToothSystem system);

/// Marked teeth with their type codes, in the order of marking. It does not know its numbering, and keeps
/// a code that this version does not offer.
class TeethDict {
public:
    struct Mark {
        int tooth = 0;
        QString type;

        bool operator==(const Mark&) const = default;
    };

    TeethDict() = default;
    TeethDict(std::initializer_list<Mark> marks);

    /// Text that is no JSON object gives an empty dict.
    static TeethDict from_json(const QString& text);
    QString to_json() const;

    const QList<Mark>& marks() const { return marks_; }
    bool contains(int tooth) const;

    /// Empty for an unmarked tooth.
    QString type_of(int tooth) const;

    void mark(int tooth, const QString& type);
    void unmark(int tooth);

    /// For a tooth in both, the type in `other` wins.
    void merge(const TeethDict& other);

    bool operator==(const TeethDict&) const = default;

private:
    QList<Mark> marks_;
};

} // namespace records
