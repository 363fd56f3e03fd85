#pragma once

#include "i18n/i18n.h"

#include <QTranslator>

namespace ui {

/// Answers `qsTrId` in QML from the program's text tables, for as long as it lives.
class Translation : public QTranslator {
public:
    explicit Translation(i18n::Language language);

    void set_language(i18n::Language language) { language_ = language; }

    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* key, const char* disambiguation,
                      int count) const override;

private:
    std::atomic<i18n::Language> language_;
};

} // namespace ui
