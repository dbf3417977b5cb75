// Keeps out of a field, as it is typed, pasted or dropped, a text longer than a coefficient may
// be: laying out megabytes in a QLineEdit would stall the window for seconds. The text is
// refused whole, never cut, and `refused` gets the sentence that says why, to show beside the
// field. Every other text is acceptable here; reading it is the solving's business.
#pragma once

#include <QValidator>
#include <functional>

namespace companion_window {

class LengthGuard : public QValidator {
public:
    using Refused = std::function<void(const QString& reason)>;

    LengthGuard(Refused refused, QObject* parent);
    State validate(QString& input, int& pos) const override;

private:
    Refused m_refused;
};

}  // namespace companion_window
