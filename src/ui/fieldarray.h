#pragma once

#include "ui/widgets.h"

#include <QString>
#include <QStringList>

#include <array>
#include <string>
#include <vector>

class QLabel;
class QLineEdit;
class QWidget;

namespace qm {

// A control array of entry fields "Text1(0)", "Text1(1)", ... with their captions
// "Label1(0)", "Label1(1)", ..., a field and its caption sharing an index.
class FieldArray {
public:
    FieldArray(QWidget* parent, const QStringList& captions);

    QLineEdit* field(int index) const { return fields_.at(index); }
    QLabel* caption(int index) const { return captions_.at(index); }
    int size() const { return static_cast<int>(fields_.size()); }

    std::string text(int index) const;
    void setText(int index, const std::string& text);
    // The texts of `Count` fields from `first` on, as they stand.
    template <size_t Count> std::array<std::string, Count> texts(int first) const {
        std::array<std::string, Count> out;
        for (size_t i = 0; i < Count; ++i)
            out[i] = text(first + static_cast<int>(i));
        return out;
    }

    // Fields `first` to `last`, both included.
    void clear(int first, int last);
    void setEnabled(int first, int last, bool on); // the captions too
    // Room for the captions to turn bold without being cut off.
    void reserveBoldCaptions();

private:
    std::vector<QLineEdit*> fields_;
    std::vector<QLabel*> captions_;
};

} // namespace qm
