// Icons read from PNG files as PNG and nothing else: guessing a file's format would load every
// image plug-in to look at it first, a cost at every start.
#pragma once

#include <QIcon>
#include <initializer_list>

namespace desktop {

// An icon from the PNG files `nameForSize` names for each size (its %1).
QIcon pngIcon(const QString& nameForSize, std::initializer_list<int> sizes);

}  // namespace desktop
