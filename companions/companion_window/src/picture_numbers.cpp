#include "picture_numbers.h"

#include <cmath>
#include <string>

#include "wording/number_text.h"

namespace companion_window {
namespace {

// Decimals this long at most, in digits after the comma, are short enough to stand beside the
// fractions.
constexpr int ShortDecimals = 3;

QString plainFraction(const mpq_class& value) {
    return QString::fromStdString(wording::fractionText(value));
}

// A number in a few figures, as a picture has room for: "−2", "0,5", "1,5·10⁹".
QString compactNumber(double value) {
    const double magnitude = std::abs(value);
    QString text;
    if (magnitude == 0 || (magnitude >= 1e-3 && magnitude < 1e6)) {
        text = QString::number(value, 'g', 6);
    } else {
        int exponent = static_cast<int>(std::floor(std::log10(magnitude)));
        QString mantissa = QString::number(value / std::pow(10.0, exponent), 'g', 3);
        if (mantissa == QLatin1String("10") || mantissa == QLatin1String("-10")) {
            mantissa.chop(1);  // 9.999 rounds up to a power of ten
            ++exponent;
        }
        static const QString superscripts = QString::fromUtf8("⁰¹²³⁴⁵⁶⁷⁸⁹");
        QString power = QString::number(exponent);
        for (QChar& digit : power) {
            digit = digit == QLatin1Char('-') ? QChar(0x207B) : superscripts[digit.digitValue()];
        }
        text = mantissa + QString::fromUtf8("·10") + power;
    }
    text.replace(QLatin1Char('-'), QChar(0x2212));
    text.replace(QLatin1Char('.'), QLatin1Char(','));
    return text;
}

// An exact decimal of a few digits after the comma, which says more than its fraction does.
bool shortDecimal(const wording::DecimalText& text) {
    if (!text.exact) return false;
    const auto comma = text.text.find(',');
    return comma == std::string::npos || text.text.size() - comma - 1 <= ShortDecimals;
}

}  // namespace

QStringList pointLabels(const mpq_class& x, const mpq_class& y) {
    const wording::DecimalText across = wording::decimalText(x);
    const wording::DecimalText up = wording::decimalText(y);
    const QString decimals =
        QStringLiteral("(%1; %2)")
            .arg(QString::fromStdString(across.text), QString::fromStdString(up.text));
    const QString fractions = QStringLiteral("(%1, %2)").arg(plainFraction(x), plainFraction(y));
    QStringList labels;
    const bool whole = x.get_den() == 1 && y.get_den() == 1;
    if (!whole && shortDecimal(across) && shortDecimal(up))
        labels << fractions + QStringLiteral(" = ") + decimals;
    labels << fractions << (across.exact && up.exact ? decimals : QStringLiteral("≈ ") + decimals)
           << QStringLiteral("≈ (%1; %2)").arg(compactNumber(x.get_d()), compactNumber(y.get_d()));
    return labels;
}

QString tickText(double value, double step) {
    return std::abs(value) < step / 2 ? QStringLiteral("0") : compactNumber(value);
}

}  // namespace companion_window
