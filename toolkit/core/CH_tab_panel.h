// toolkit/core/CH_tab_panel.h - CH, the tab panel: a row of tabs along the top over one page per tab.
#pragma once
#include <cstdint>
#include <vector>

#include "toolkit/core/AA_component.h"
#include "toolkit/core/CA_panel.h"
#include "toolkit/core/IE_veto_holder.h"
#include "toolkit/core/IJ_mnemonic_receiver.h"
#include "toolkit/core/IK_action_key_receiver.h"
#include "toolkit/core/LC_card_layout.h"
#include "toolkit/util/receiver_list.h"

namespace vexomir {

/// Tabs drawn by the panel itself as its own border; the pages are cards of a CA under an LC
/// whose card names are the titles. The panel owns its pages (as children of the page
/// container); it does not own its veto holder (which must outlive it or be removed) nor its
/// generic receivers (skipped once they have died). A user-made change (mouse,
/// arrow keys, mnemonics) asks the veto holder first and then sends INDEX_VALUE_CHANGED to the
/// receivers; setSelectedIndex asks no veto and sends nothing. Event thread only.
class CH : public AA, public IK, public IJ {
public:
    static constexpr int FIXED_WIDTH = 1, VARIABLE_WIDTH = 2;

    CH();
    /// The placement is ignored (the row is always at the top); style 1 is FIXED_WIDTH, any
    /// other value VARIABLE_WIDTH.
    CH(int placement, int style);
    const char* className() const override { return "CH"; }

    void invalidate() override;
    bool isFocusTraversable() override;
    bool getComponentPreferredSize(Dimension& out) override;
    Insets getBorderInsets() override;
    void uiFonts(IH& ih) override;
    void uiCalc() override;
    void paintOwnBorder(Graphics& g) override;
    void setBounds(int x, int y, int w, int h) override;

    void invalidateTabs() { recalc_ = true; }
    /// Null removes the holder.
    void setVetoHolder(IE* holder);
    void setUseCtrl(bool b) { usectrl_ = b; }
    bool isEnabledAt(int index) const;
    void setEnabledAt(int index, bool b);
    /// Fails, recording no tab, when the card layout refuses an empty title or a null page.
    void addTab(const String& title, const Ref<AA>& page, char16_t mnemonic);
    void addTab(const String& title, const Ref<AA>& page) { addTab(title, page, u' '); }
    void removeTabAt(int index);
    void removeTab(AA* page);
    void removeTab(const String& title);
    void removeAllTabs();
    void replaceTabAt(int index, const Ref<AA>& page);
    void setCurrentTitle(const String& title);
    void setTitleAt(int index, const String& title);
    int getTabCount() const { return static_cast<int>(tabcomp_.size()); }
    /// The pages themselves, in tab order.
    const std::vector<Ref<AA>>& getTabComponents() const { return tabcomp_; }
    String getTitleAt(int index) const { return titles_.at(static_cast<size_t>(index)); }
    /// Fails with IndexError for an index that names no tab.
    void setGapAfter(int index, int gap);
    /// False when already selected or vetoed; otherwise selects and answers true (no event).
    bool requestTabChange(int index);
    void setSelectedIndex(int index);
    /// As setSelectedIndex, without repainting the page shown.
    void setSelectedIndex2(int index);
    int getSelectedIndex() const { return selectedindex_; }
    /// Registers r once; null is ignored. A receiver that is no Object is trusted to outlive
    /// its registration; one that is an Object is skipped once it has died.
    void addGenericReceiver(IR* r) { sl_.add(r); }
    void removeGenericReceiver(IR* r) { sl_.remove(r); }
    void sendGenericEvent();
    void setMnemonics();
    void repaintTab(int index);
    void repaintBorder();

    /// Computed widths (computed first when stale); for tests and painting.
    const std::vector<int>& tabWidths();
    int getFocusIndex() const { return focusindex_; }
    int getPressedIndex() const { return pressedindex_; }
    int getMouseOverIndex() const { return mouseoverindex_; }
    int getTabHeight() const { return tabheight_; }
    /// The tab at a point in the panel's coordinates; -1 for none or a gap.
    int indexForPoint(int x, int y);
    /// The text a tab draws with its current width.
    String drawnText(int index);

    void processKeyEvent(KeyEvent& e) override;
    void processMouseEvent(MouseEvent& e) override;
    /// Moves and drags are handled with the other mouse events.
    void processMouseMotionEvent(MouseEvent& e) override { processMouseEvent(e); }
    void processFocusEvent(int id) override;
    void keySignalled(int key, int modifiers, bool pressed) override;
    void mnemonicSignalled(int key, bool pressed) override;

protected:
    void setBorderImpl(AA* painter, int type, const String& text, int width, int top, int left, int bottom,
                       int right) override;

private:
    void recalculate();
    String minText(const String& s) const;
    String fitted(const String& s, int room) const;
    void select(int index, bool repaintPage);
    void keyPressed(KeyEvent& e);
    int leftInset() { return getBorderModifier() == FULL ? 1 : 0; }

    Ref<CA> pane_;
    Ref<LC> lc_;
    int16_t tabstyle_ = VARIABLE_WIDTH;
    std::vector<Ref<AA>> tabcomp_;
    std::vector<String> titles_;
    std::vector<char16_t> tabmnemonics_;
    std::vector<int> tabmnepos_;
    std::vector<int> tabwidths_;
    int16_t tabheight_ = 0;
    std::vector<int16_t> gapafter_;
    Insets tabinsets_{3, 5, 3, 5};
    bool usectrl_ = false;
    int jog_ = 3;
    int selectedindex_ = -1, mouseoverindex_ = -1, pressedindex_ = -1, focusindex_ = -1;
    int squashindex_ = 0;
    bool recalc_ = true;
    int calcwidth_ = 0;
    IE* vetoholder_ = nullptr;
    ReceiverList sl_{ReceiverList::ACCEPT_PLAIN};
    int16_t bordertopmargin_ = 5, tabIndent_ = 3, minchars_ = 3;
    bool constructed_ = false;
};

}  // namespace vexomir
