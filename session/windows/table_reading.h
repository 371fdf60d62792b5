#pragma once

// What every front end's window builder works out from a window's table,
// whatever draws the controls: the controls made for the rows and how they are
// found again, the order Tab takes through them, which of them a window
// focuses first, which buttons Enter and Esc press, what a label says, where a
// text stands clear of a picture, and the etched rule's lines. A builder only
// turns these into its toolkit's widgets.

// Std
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

// Project
#include "session/windows/schema.h"
#include "session/windows/window_words.h"

namespace session {

// The rows of `window` that Tab reaches, in its tab order.
inline std::vector<const Control *> tabChain(const Window &window)
{
    std::vector<const Control *> chain;
    for (const Control &row : window.controls) {
        if (row.tabOrder != kNoTab)
            chain.push_back(&row);
    }
    std::stable_sort(chain.begin(), chain.end(),
                     [](const Control *a, const Control *b) { return a->tabOrder < b->tabOrder; });
    return chain;
}

// The first row of `window` that `matches` holds for; null where none does.
template <typename Matches>
const Control *firstRow(const Window &window, Matches matches)
{
    const auto found = std::find_if(window.controls.begin(), window.controls.end(), matches);
    return found == window.controls.end() ? nullptr : &*found;
}

// The button Enter presses wherever the focus is in `window`: its row with a
// role (ButtonRole::Default or DefaultAndCancel); null where there is none.
inline const Control *defaultButton(const Window &window)
{
    return firstRow(window, [](const Control &row) { return row.role != ButtonRole::None; });
}

// The button Esc presses (ButtonRole::DefaultAndCancel); null where Esc
// presses none.
inline const Control *cancelButton(const Window &window)
{
    return firstRow(window, [](const Control &row) { return row.role == ButtonRole::DefaultAndCancel; });
}

// The text a label (`row`) shows when its window opens: the text of its
// content where it shows one (contentText: the credit line, the About
// window's version...), its caption otherwise, with %1 filled in for
// `openedFor` as controlCaption fills it.
inline std::string labelText(const Window &window, const Control &row, int openedFor = 0)
{
    return row.content == Content::None ? controlCaption(window, row, openedFor) : contentText(row.content);
}

// How far into a label's box, in pixels at `dpi`, its text starts so that it
// stands clear of the picture the row names (Control::clearOf) where that
// picture reaches into the box; 0 where it does not.
inline int textInset(const Window &window, const Control &row, int dpi = kLayoutDpi)
{
    const Control *reachingIn = row.clearOf.empty() ? nullptr : findControl(window, row.clearOf.view());
    if (!reachingIn)
        return 0;
    return std::max(0, twipsToPixels(reachingIn->place.right(), dpi) - twipsToPixels(row.place.left, dpi));
}

// The etched rule of `row` (kEtchedRule) in whole pixels at `dpi`, from the
// control's top-left corner; each line at least one pixel high at any scale.
// The white line starts right below the grey one, lightIndent further in.
struct EtchedRuleLines {
    int shadowHeight;  // the grey line, from the top, the control's width
    int lightIndent;   // where the white line starts
    int lightHeight;
};
inline EtchedRuleLines etchedRuleLines(const Control &row, int dpi = kLayoutDpi)
{
    const auto atDpi = [dpi](int layoutPixels) { return std::max(1, twipsToPixels(layoutPixels * kTwipsPerPixel, dpi)); };
    const int shadow = atDpi(kEtchedRule.shadowPixels);
    return {shadow, twipsToPixels(row.place.left + kEtchedRule.lightIndent, dpi) - twipsToPixels(row.place.left, dpi),
            atDpi(kEtchedRule.lightPixels)};
}

// The controls a front end made for a window's rows (a widget, a window
// handle), each with its row, in the table's order, and the look-ups every
// window makes among them.
template <typename Handle>
class MadeControls {
public:
    struct Made {
        const Control *row;
        Handle control;
    };

    void add(const Control &row, Handle control) { m_made.push_back({&row, control}); }
    // Puts the controls into the table's order, whatever order they were made in.
    void sortByRow()
    {
        std::sort(m_made.begin(), m_made.end(), [](const Made &a, const Made &b) { return a.row < b.row; });
    }

    // The control of the row named `name`; a null handle where there is none.
    Handle named(std::string_view name) const
    {
        return find([name](const Control &row) { return row.name.view() == name; });
    }
    // The control made for `row`, a row of the window's table.
    Handle of(const Control &row) const
    {
        return find([&row](const Control &r) { return &r == &row; });
    }
    // The first control whose row `matches` holds for.
    template <typename Matches>
    Handle find(Matches matches) const
    {
        const auto found = std::find_if(m_made.begin(), m_made.end(), [&matches](const Made &m) { return matches(*m.row); });
        if (found == m_made.end())
            return Handle();
        return found->control;
    }

    // Every row with its control, in the table's order once sorted.
    const std::vector<Made> &all() const { return m_made; }
    auto begin() const { return m_made.begin(); }
    auto end() const { return m_made.end(); }

private:
    std::vector<Made> m_made;
};

} // namespace session
