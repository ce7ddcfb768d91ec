// The entries of a list of stored codes, from the one table of template/ChoiceNames.h that
// agk36 show prints from too, in the language of the application's translators.
#pragma once

#include <QCoreApplication>
#include <QStringList>
#include <array>
#include <cstddef>

#include "template/ChoiceNames.h"

namespace agk36::editor {

template <std::size_t N>
QStringList ChoiceEntries(const std::array<const char*, N>& names) {
    QStringList entries;
    for (const char* name : names) {
        entries << QCoreApplication::translate(kChoiceContext, name);
    }
    return entries;
}

}  // namespace agk36::editor
