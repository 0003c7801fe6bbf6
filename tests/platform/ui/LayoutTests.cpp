/*
 * Exercises constraint layout. Views are added with autoresizing translation turned off, tied by
 * anchors, laid out with layoutIfNeeded, and checked exactly with expectFrame. Fixtures build
 * larger systems in their constructors: a keypad of rows and keys, and an entry grid of buttons
 * under matching labels, both stating each gap from both sides so the solver meets redundant
 * equations. Another fixture sets contradictory rules to check that the compromise is the same on
 * every run. Further tests cover the safe-area guide per device profile, intrinsic sizes,
 * frame-placed views mixed with constrained ones, hand layout in layoutSubviews, and when
 * constraints start and stop being active.
 */
#include "platform/graphics/Screen.h"
#include "platform/text/TextBackend.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/ViewController.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using platform::Button;
using platform::ButtonType;
using platform::Rect;
using platform::View;

// A plain view placed by constraints.
template <class T = View> T* addConstrained(View& parent) {
    auto view = std::make_unique<T>();
    // Turned off so the view is placed only by its constraints, not by its frame.
    view->setTranslatesAutoresizingMaskIntoConstraints(false);
    // The parent takes ownership through the moved unique_ptr; the returned raw pointer is what
    // tests keep.
    return parent.addSubview(std::move(view));
}

// Anchor methods return inactive constraints; this switches each one on as soon as it is made.
void activate(const platform::ConstraintHandle& constraint) {
    constraint->setActive(true);
}

// Frames are asserted exactly: the solver rounds to a fine binary grid, so sums of halves
// and quarters come out as a person writes them.
void expectFrame(const View& view, Rect expected, const std::string& what) {
    // The message adds the four values found, so a failure shows the actual frame.
    EXPECT_EQ(view.frame(), expected) << what << ": got " << view.frame().x() << ", " << view.frame().y()
                                      << ", " << view.frame().width() << ", " << view.frame().height();
}

// The parameter is a device profile name.
class ScreenControllerTest : public ::testing::TestWithParam<const char*> {};

TEST_P(ScreenControllerTest, ViewPinnedFivePointsInsideTheSafeArea) {
    // While this is in scope, mainScreen reports the named profile's bounds and safe-area insets.
    platform::ScopedDeviceProfile profile(platform::DeviceProfile::named(GetParam()));
    const platform::Screen& screen = platform::mainScreen();
    platform::ViewController controller;
    View& root = *controller.view();
    View* pad = addConstrained(root);
    const platform::LayoutGuide& guide = root.safeAreaLayoutGuide();
    activate(pad->topAnchor().constraintEqualToAnchor(guide.topAnchor(), 5));
    activate(pad->bottomAnchor().constraintEqualToAnchor(guide.bottomAnchor(), -5));
    activate(pad->leadingAnchor().constraintEqualToAnchor(guide.leadingAnchor(), 5));
    activate(pad->trailingAnchor().constraintEqualToAnchor(guide.trailingAnchor(), -5));
    root.layoutIfNeeded();

    const platform::EdgeInsets& insets = screen.safeAreaInsets;
    expectFrame(*pad,
                Rect{insets.left + 5, insets.top + 5, screen.bounds.width() - insets.left - insets.right - 10,
                     screen.bounds.height() - insets.top - insets.bottom - 10},
                GetParam());

    // The guide follows the insets: a container that adds a bar moves the view down.
    platform::EdgeInsets barred = insets;
    barred.top += 44;
    // The bottom inset is unchanged, so only pad's top edge moves, 44 points down, and its height
    // shrinks by 44.
    root.setSafeAreaInsets(barred);
    root.layoutIfNeeded();
    EXPECT_EQ(pad->frame().y(), insets.top + 44 + 5);
    EXPECT_EQ(pad->frame().maxY(), screen.bounds.height() - insets.bottom - 5);
}

INSTANTIATE_TEST_SUITE_P(Profiles, ScreenControllerTest, ::testing::Values("iPhone", "iPad"));

// The keypad's rule: keys of a row side by side 1 point apart, each as wide as the row's
// first key times its multiplier; rows stacked 1 point apart, all as high as the first.
// Each gap is stated from both sides.
struct Keypad {
    // 203 high so that four rows with three 1-point gaps come out at 50 each.
    View container{Rect{0, 0, 300, 203}};
    std::vector<View*> rows;
    std::vector<std::vector<View*>> keys;

    // Each inner vector is one row, with one multiplier per key relative to the row's first key;
    // the first entry ties that key to itself.
    explicit Keypad(const std::vector<std::vector<double>>& multipliers) {
        for (const auto& widths : multipliers) {
            View* row = addConstrained(container);
            rows.push_back(row);
            std::vector<View*> rowKeys;
            for (std::size_t j = 0; j < widths.size(); ++j) {
                // Keys are added to their row view, so their frames are in the row's coordinates.
                rowKeys.push_back(addConstrained<Button>(*row));
            }
            const std::size_t last = rowKeys.size() - 1;
            for (std::size_t j = 0; j <= last; ++j) {
                View* key = rowKeys[j];
                activate(key->topAnchor().constraintEqualToAnchor(row->topAnchor()));
                activate(key->bottomAnchor().constraintEqualToAnchor(row->bottomAnchor()));
                // The first key starts at the row's edge; every other key starts one point after
                // its left neighbour.
                activate(j == 0 ? key->leadingAnchor().constraintEqualToAnchor(row->leadingAnchor())
                                : key->leadingAnchor().constraintEqualToAnchor(
                                      rowKeys[j - 1]->trailingAnchor(), 1));
                // The last key ends at the row's edge; every other key ends one point before its
                // right neighbour, restating the same gap from the other side.
                activate(j == last ? key->trailingAnchor().constraintEqualToAnchor(row->trailingAnchor())
                                   : key->trailingAnchor().constraintEqualToAnchor(
                                         rowKeys[j + 1]->leadingAnchor(), -1));
                activate(key->widthAnchor().constraintEqualToAnchorWithMultiplier(rowKeys[0]->widthAnchor(),
                                                                                  widths[j]));
            }
            keys.push_back(rowKeys);
        }
        const std::size_t last = rows.size() - 1;
        for (std::size_t i = 0; i <= last; ++i) {
            View* row = rows[i];
            activate(i == 0 ? row->topAnchor().constraintEqualToAnchor(container.topAnchor())
                            : row->topAnchor().constraintEqualToAnchor(rows[i - 1]->bottomAnchor(), 1));
            activate(i == last ? row->bottomAnchor().constraintEqualToAnchor(container.bottomAnchor())
                               : row->bottomAnchor().constraintEqualToAnchor(rows[i + 1]->topAnchor(), -1));
            activate(row->leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
            activate(row->trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
            // Only heights are tied between rows; the container's height then fixes the shared
            // value.
            activate(row->heightAnchor().constraintEqualToAnchor(rows[0]->heightAnchor()));
        }
        // Laid out once in the constructor, so tests only read frames.
        container.layoutIfNeeded();
    }
};

TEST(LayoutSolverTest, RowsOfKeysTiedByWidthMultipliersAndOnePointGaps) {
    Keypad keypad({{1, 1, 1, 1}, {1, 1, 1, 1}, {1, 1, 1, 1}, {1, 0.5, 0.5}});
    // Rows (203 − 3) / 4 = 50 high; keys of the first rows (300 − 3) / 4 = 74.25 wide; in
    // the last row "0" is (300 − 2) / 2 = 149 wide and the two others 74.5.
    for (std::size_t i = 0; i < 4; ++i) {
        // Row i starts at 51 × i: 50 high plus the 1-point gap.
        expectFrame(*keypad.rows[i], Rect{0, 51.0 * i, 300, 50}, "row " + std::to_string(i));
    }
    for (std::size_t i = 0; i < 3; ++i) {
        for (std::size_t j = 0; j < 4; ++j) {
            // Key j starts at 75.25 × j: 74.25 wide plus the gap.
            expectFrame(*keypad.keys[i][j], Rect{75.25 * j, 0, 74.25, 50},
                        "key " + std::to_string(i) + "," + std::to_string(j));
        }
    }
    // The last row needs w + 0.5w + 0.5w + 2 = 300, so the first key is 149 and the others start
    // at 150 and 150 + 74.5 + 1 = 225.5.
    expectFrame(*keypad.keys[3][0], Rect{0, 0, 149, 50}, "key 0");
    expectFrame(*keypad.keys[3][1], Rect{150, 0, 74.5, 50}, "key .");
    expectFrame(*keypad.keys[3][2], Rect{225.5, 0, 74.5, 50}, "key submit");
}

// The entry grid's rule for ordinary rows: buttons under labels of the same frame, values
// of a cell 5 apart, cells 10 apart, rows 5 apart, widths tied to the row's first value and
// heights to the grid's first value. Every gap is stated twice and every label repeats its
// button's four edges, so the system holds many redundant equations.
struct EntryGrid {
    View grid;
    std::vector<std::vector<std::vector<View*>>> buttons;
    std::vector<std::vector<std::vector<View*>>> labels;

    // Each entry of shape is a row listing how many values each cell holds. All buttons, then all
    // labels, are added straight to the grid view, so every frame is in the grid's coordinates.
    EntryGrid(Rect frame, const std::vector<std::vector<int>>& shape) : grid(frame) {
        for (const auto& cells : shape) {
            std::vector<std::vector<View*>> rowButtons;
            for (int values : cells) {
                std::vector<View*> cellButtons;
                for (int k = 0; k < values; ++k) {
                    cellButtons.push_back(addConstrained<Button>(grid));
                }
                rowButtons.push_back(cellButtons);
            }
            buttons.push_back(rowButtons);
        }
        for (const auto& row : buttons) {
            std::vector<std::vector<View*>> rowLabels;
            for (const auto& cell : row) {
                std::vector<View*> cellLabels;
                for (std::size_t k = 0; k < cell.size(); ++k) {
                    cellLabels.push_back(addConstrained<platform::Label>(grid));
                }
                rowLabels.push_back(cellLabels);
            }
            labels.push_back(rowLabels);
        }
        // Rows stack 5 apart, and every button in row r is measured from the first button of the
        // rows above and below, not from its own column.
        const std::size_t lastRow = buttons.size() - 1;
        for (std::size_t r = 0; r <= lastRow; ++r) {
            const std::size_t lastCell = buttons[r].size() - 1;
            for (std::size_t c = 0; c <= lastCell; ++c) {
                const std::size_t lastValue = buttons[r][c].size() - 1;
                for (std::size_t v = 0; v <= lastValue; ++v) {
                    View* b = buttons[r][c][v];
                    activate(r == 0 ? b->topAnchor().constraintEqualToAnchor(grid.topAnchor())
                                    : b->topAnchor().constraintEqualToAnchor(
                                          buttons[r - 1][0][0]->bottomAnchor(), 5));
                    activate(r == lastRow ? b->bottomAnchor().constraintEqualToAnchor(grid.bottomAnchor())
                                          : b->bottomAnchor().constraintEqualToAnchor(
                                                buttons[r + 1][0][0]->topAnchor(), -5));
                    // The grid's first value starts at the grid edge, a cell's first value 10
                    // after the previous cell's last, and other values 5 after their neighbour.
                    if (c == 0 && v == 0) {
                        activate(b->leadingAnchor().constraintEqualToAnchor(grid.leadingAnchor()));
                    } else if (v == 0) {
                        activate(b->leadingAnchor().constraintEqualToAnchor(
                            buttons[r][c - 1].back()->trailingAnchor(), 10));
                    } else {
                        activate(b->leadingAnchor().constraintEqualToAnchor(
                            buttons[r][c][v - 1]->trailingAnchor(), 5));
                    }
                    // The mirror of the leading rules: the same gaps are stated again from the
                    // right-hand side.
                    if (c == lastCell && v == lastValue) {
                        activate(b->trailingAnchor().constraintEqualToAnchor(grid.trailingAnchor()));
                    } else if (v == lastValue) {
                        activate(b->trailingAnchor().constraintEqualToAnchor(
                            buttons[r][c + 1][0]->leadingAnchor(), -10));
                    } else {
                        activate(b->trailingAnchor().constraintEqualToAnchor(
                            buttons[r][c][v + 1]->leadingAnchor(), -5));
                    }
                    // Widths tie to the row's first value, so rows can differ in width. Heights
                    // tie to the grid's very first value, so every row is equally high.
                    activate(b->widthAnchor().constraintEqualToAnchor(buttons[r][0][0]->widthAnchor()));
                    activate(b->heightAnchor().constraintEqualToAnchor(buttons[0][0][0]->heightAnchor()));
                    // Each label sits exactly on its button by repeating all four of its edges.
                    View* l = labels[r][c][v];
                    activate(l->topAnchor().constraintEqualToAnchor(b->topAnchor()));
                    activate(l->bottomAnchor().constraintEqualToAnchor(b->bottomAnchor()));
                    activate(l->leadingAnchor().constraintEqualToAnchor(b->leadingAnchor()));
                    activate(l->trailingAnchor().constraintEqualToAnchor(b->trailingAnchor()));
                }
            }
        }
        grid.layoutIfNeeded();
    }
};

TEST(LayoutSolverTest, RedundantConstraintsOfAnEntryGridSolve) {
    // The quadratic screen's grid: two methods, one method, three coefficients and a marker.
    EntryGrid entry(Rect{0, 0, 300, 100}, {{2}, {1}, {4}});
    // Three rows and two 5-point gaps share 100, so each row is 30 high and starts at 35 × r.
    const std::vector<std::vector<double>> xs = {{0, 152.5}, {0}, {0, 76.25, 152.5, 228.75}};
    // Row 0 has (300 − 5) / 2 = 147.5 per value and row 2 has (300 − 15) / 4 = 71.25, placed every
    // 76.25.
    const std::vector<double> widths = {147.5, 300, 71.25};
    for (std::size_t r = 0; r < 3; ++r) {
        for (std::size_t v = 0; v < xs[r].size(); ++v) {
            Rect expected{xs[r][v], 35.0 * r, widths[r], 30};
            std::string what = "row " + std::to_string(r) + " value " + std::to_string(v);
            expectFrame(*entry.buttons[r][0][v], expected, what);
            expectFrame(*entry.labels[r][0][v], expected, what + " label");
        }
    }

    // One row of two cells of two values: gaps of 5, 10 and 5 leave 280, so each value is 70 wide
    // at x 0, 75, 155 and 230.
    EntryGrid cells(Rect{0, 0, 300, 40}, {{2, 2}});
    const std::vector<double> cellXs = {0, 75, 155, 230};
    for (std::size_t i = 0; i < 4; ++i) {
        // Cell i / 2, value i % 2, read left to right.
        expectFrame(*cells.buttons[0][i / 2][i % 2], Rect{cellXs[i], 0, 70, 40},
                    "value " + std::to_string(i));
    }
}

TEST(LayoutSolverTest, ALargeGridSolvesQuickly) {
    // Twenty rows of eight values with their labels: 320 views, 1280 unknowns.
    EntryGrid entry(Rect{0, 0, 800, 1000}, std::vector<std::vector<int>>(20, std::vector<int>{8}));
    // (800 − 7 · 5) / 8 wide and (1000 − 19 · 5) / 20 high.
    expectFrame(*entry.buttons[19][0][7], Rect{7 * 100.625, 19 * 50.25, 95.625, 45.25}, "last value");
    // The first label coincides with the first button at the origin. The last value above starts
    // at 7 × 100.625 = 704.375 and ends at the right edge, 800; its bottom, 954.75 + 45.25, is
    // 1000.
    expectFrame(*entry.labels[0][0][0], Rect{0, 0, 95.625, 45.25}, "first label");
}

// Views whose constraints contradict each other: widths of 100 and 200 asked for the same
// view, and a chain that asks for more room than the container has.
struct Contradiction {
    // 300 by 100; a and b are owned by the container through addConstrained.
    View container{Rect{0, 0, 300, 100}};
    View* a;
    View* b;
    Contradiction() {
        a = addConstrained(container);
        b = addConstrained(container);
        activate(a->widthAnchor().constraintEqualToConstant(100));
        // Both widths for a are active at once, so neither can hold exactly.
        activate(a->widthAnchor().constraintEqualToConstant(200));
        activate(a->leadingAnchor().constraintEqualToAnchor(container.leadingAnchor(), 10));
        activate(a->topAnchor().constraintEqualToAnchor(container.topAnchor()));
        activate(a->heightAnchor().constraintEqualToConstant(40));
        // Horizontally 10 + a + 10 + b = 300 with b as wide as a, which alone would give 140 each.
        activate(b->leadingAnchor().constraintEqualToAnchor(a->trailingAnchor(), 10));
        activate(b->trailingAnchor().constraintEqualToAnchor(container.trailingAnchor()));
        activate(b->widthAnchor().constraintEqualToAnchor(a->widthAnchor()));
        // Vertically b has 55 points left below a and its gap, yet must also match a's height of
        // 40.
        activate(b->topAnchor().constraintEqualToAnchor(a->bottomAnchor(), 5));
        activate(b->bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()));
        activate(b->heightAnchor().constraintEqualToAnchor(a->heightAnchor()));
        container.layoutIfNeeded();
    }
};

TEST(LayoutSolverTest, ContradictoryConstraintsGiveTheSameFramesOnEveryRun) {
    Contradiction first;
    // Five fresh builds must reproduce the first frames exactly, so the compromise does not vary
    // between runs.
    for (int run = 0; run < 5; ++run) {
        Contradiction again;
        EXPECT_EQ(again.a->frame(), first.a->frame());
        EXPECT_EQ(again.b->frame(), first.b->frame());
    }
    // Laying the same tree out again changes nothing either.
    Rect a = first.a->frame();
    Rect b = first.b->frame();
    // Forcing another pass over the unchanged tree must return the same frames.
    first.container.setNeedsLayout();
    first.container.layoutIfNeeded();
    EXPECT_EQ(first.a->frame(), a);
    EXPECT_EQ(first.b->frame(), b);
    // The answer is a compromise, not one of the rules winning outright.
    EXPECT_GT(a.width(), 100);
    EXPECT_LT(a.width(), 200);
    // b's height must fall strictly between the 40 asked by the tie to a and the 55 left by the
    // vertical chain.
    EXPECT_GT(b.height(), 40);
    EXPECT_LT(b.height(), 55);
}

TEST(LayoutSolverTest, TwoExactlyOpposedWidthsMeetHalfWay) {
    View container(Rect{0, 0, 300, 100});
    View* view = addConstrained(container);
    activate(view->widthAnchor().constraintEqualToConstant(100));
    activate(view->widthAnchor().constraintEqualToConstant(200));
    activate(view->leadingAnchor().constraintEqualToAnchor(container.leadingAnchor()));
    activate(view->topAnchor().constraintEqualToAnchor(container.topAnchor()));
    activate(view->heightAnchor().constraintEqualToConstant(10));
    container.layoutIfNeeded();
    // The width lands at 150, halfway between 100 and 200, while the other constraints hold
    // exactly.
    expectFrame(*view, Rect{0, 0, 150, 10}, "view");
}

TEST(LayoutSolverTest, AButtonWithoutAWidthConstraintTakesTheWidthOfItsTitle) {
    platform::ScopedTextBackend fixed(platform::TextBackend::fixedMetrics);
    View container(Rect{0, 0, 300, 200});
    Button* key = addConstrained<Button>(container);
    key->setTitle("AB");
    // The title label's font sets the button's intrinsic width; no width constraint is given.
    key->titleLabel()->setFont(platform::Font::systemFont(40));
    activate(key->centerXAnchor().constraintEqualToAnchor(container.centerXAnchor()));
    activate(key->bottomAnchor().constraintEqualToAnchor(container.bottomAnchor()));
    activate(key->heightAnchor().constraintEqualToConstant(60));
    container.layoutIfNeeded();
    // Two capitals of 0.625 × 40 = 25 points each, centred: x = 150 − 25.
    expectFrame(*key, Rect{125, 140, 50, 60}, "key");

    // A longer title widens it and keeps it centred.
    key->setTitle("ABCD");
    // 4 × 25 = 100 wide, so centred x = 150 − 50 = 100; the new title changes the intrinsic size,
    // and the next pass picks it up.
    container.layoutIfNeeded();
    expectFrame(*key, Rect{100, 140, 100, 60}, "key");
}

TEST(LayoutSolverTest, ViewsThatTranslateTheirFrameStayWhereTheyArePut) {
    View container(Rect{0, 0, 200, 200});
    // Added without addConstrained, so this view keeps translating its frame into constraints and
    // stays at 20, 30.
    auto holder = std::make_unique<View>(Rect{20, 30, 100, 100});
    View* fixed = container.addSubview(std::move(holder));
    // inner is a child of fixed but tied to the container's edges, so its constraints span two
    // levels of the tree.
    View* inner = addConstrained(*fixed);
    activate(inner->leadingAnchor().constraintEqualToAnchor(fixed->leadingAnchor(), 5));
    activate(inner->trailingAnchor().constraintEqualToAnchor(container.trailingAnchor(), -5));
    activate(inner->topAnchor().constraintEqualToAnchor(container.topAnchor(), 50));
    activate(inner->heightAnchor().constraintEqualToConstant(10));
    container.layoutIfNeeded();
    expectFrame(*fixed, Rect{20, 30, 100, 100}, "fixed");
    // In its superview's coordinates: from x = 25 to 195 in the container's.
    expectFrame(*inner, Rect{5, 20, 170, 10}, "inner");
}

// A container that places its content view by hand in layoutSubviews, below a bar whose
// height depends on the container's size, the way a navigation controller will.
class BarContainer : public View {
public:
    using View::View;
    // Placed by layoutSubviews; it must be assigned before the first layout pass, because
    // layoutSubviews dereferences it.
    View* content = nullptr;
    // Counts layoutSubviews calls, so a test can tell whether a pass ran.
    int layouts = 0;

protected:
    void layoutSubviews() override {
        ++layouts;
        // The bar takes a tenth of the height: at 400 by 200, content sits at y 20 and is 180
        // high.
        content->setFrame(Rect{0, frame().height() / 10, frame().width(), frame().height() * 0.9});
    }
};

TEST(LayoutSolverTest, ViewsPlacedByHandInLayoutSubviewsCarryTheirConstraintsAlong) {
    View root(Rect{0, 0, 400, 400});
    BarContainer* container = addConstrained<BarContainer>(root);
    // Added with plain addSubview, so its frame comes from layoutSubviews rather than from
    // constraints.
    container->content = container->addSubview(std::make_unique<View>());
    View* pinned = addConstrained(*container->content);
    activate(container->leadingAnchor().constraintEqualToAnchor(root.leadingAnchor()));
    activate(container->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor()));
    activate(container->topAnchor().constraintEqualToAnchor(root.topAnchor()));
    activate(container->heightAnchor().constraintEqualToConstant(200));
    activate(pinned->topAnchor().constraintEqualToAnchor(container->content->topAnchor(), 5));
    activate(pinned->bottomAnchor().constraintEqualToAnchor(container->content->bottomAnchor(), -5));
    activate(pinned->leadingAnchor().constraintEqualToAnchor(container->content->leadingAnchor(), 5));
    activate(pinned->trailingAnchor().constraintEqualToAnchor(container->content->trailingAnchor(), -5));
    root.layoutIfNeeded();
    expectFrame(*container->content, Rect{0, 20, 400, 180}, "content");
    // pinned sits 5 inside content on each side: 390 by 170 in content's coordinates.
    expectFrame(*pinned, Rect{5, 5, 390, 170}, "pinned");
    EXPECT_FALSE(root.needsLayout());

    const int layouts = container->layouts;
    // A second pass with nothing changed must not call layoutSubviews again.
    root.layoutIfNeeded();
    EXPECT_EQ(container->layouts, layouts) << "nothing changed, nothing laid out";
}

TEST(LayoutSolverTest, ALabelTiedOnlyByItsCornerTakesTheSizeOfItsText) {
    platform::ScopedTextBackend fixed(platform::TextBackend::fixedMetrics);
    View root(Rect{0, 0, 400, 400});
    auto* label = addConstrained<platform::Label>(root);
    label->setFont(platform::Font::systemFont(20));
    label->setText("1234");
    // Only the trailing edge and vertical centre are tied: x = 390 − 40 = 350 and y = 200 − 12.5 =
    // 187.5.
    activate(label->trailingAnchor().constraintEqualToAnchor(root.trailingAnchor(), -10));
    activate(label->centerYAnchor().constraintEqualToAnchor(root.centerYAnchor()));
    root.layoutIfNeeded();
    // 4 digits of 10 points; one line of 25.
    expectFrame(*label, Rect{350, 187.5, 40, 25}, "label");
}

TEST(LayoutConstraintTest, AConstraintEndsWhenItsViewLeavesTheTree) {
    View container(Rect{0, 0, 100, 100});
    View* a = addConstrained(container);
    // Created inactive; it stays so until setActive.
    auto constraint = a->widthAnchor().constraintEqualToAnchor(container.widthAnchor(), -20);
    EXPECT_FALSE(constraint->isActive());
    constraint->setActive(true);
    EXPECT_TRUE(constraint->isActive());
    // The active constraint is recorded on the container, which holds both a and itself, and not
    // on a.
    EXPECT_EQ(container.constraints().size(), 1u);
    // removeFromSuperview hands ownership back to the caller; the view lives on, but its
    // constraint ends.
    std::unique_ptr<View> taken = a->removeFromSuperview();
    ASSERT_EQ(taken.get(), a);
    EXPECT_FALSE(constraint->isActive());
    EXPECT_TRUE(container.constraints().empty());
    EXPECT_TRUE(a->constraints().empty());

    // Destroying a view ends the constraints that name it.
    View* b = addConstrained(container);
    auto tie = b->heightAnchor().constraintEqualToAnchor(container.heightAnchor());
    tie->setActive(true);
    // The removed view is destroyed at once; the handle tie outlives it and reports inactive.
    b->removeFromSuperview().reset();
    EXPECT_FALSE(tie->isActive());
    EXPECT_TRUE(container.constraints().empty());
}

TEST(LayoutConstraintTest, AConstraintBetweenTreesWaitsUntilTheyMeet) {
    View container(Rect{0, 0, 100, 100});
    auto child = std::make_unique<View>();
    child->setTranslatesAutoresizingMaskIntoConstraints(false);
    View* raw = child.get();
    // These name the container while the child is still outside its tree; they are switched on now
    // but take effect only once the trees join.
    activate(raw->leadingAnchor().constraintEqualToAnchor(container.leadingAnchor(), 10));
    activate(raw->topAnchor().constraintEqualToAnchor(container.topAnchor(), 10));
    activate(raw->widthAnchor().constraintEqualToConstant(30));
    activate(raw->heightAnchor().constraintEqualToConstant(20));
    // This pass runs before the child joins, so it does not place the child.
    container.layoutIfNeeded();
    container.addSubview(std::move(child));
    // After addSubview, the waiting constraints apply on the next pass.
    container.layoutIfNeeded();
    expectFrame(*raw, Rect{10, 10, 30, 20}, "child");
}

} // namespace
