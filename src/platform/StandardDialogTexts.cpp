/*
 * Installs Qt's Japanese base translation for the object's lifetime. translator_ is kept only when
 * both loading and installing succeed, so Loaded and the destructor's removal see only an
 * installed translator.
 */
#include "StandardDialogTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

StandardDialogTexts::StandardDialogTexts() {
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) return;
    if (!QCoreApplication::installTranslator(translator.get())) return;
    translator_ = std::move(translator);
}

StandardDialogTexts::~StandardDialogTexts() {
    if (translator_) QCoreApplication::removeTranslator(translator_.get());
}
