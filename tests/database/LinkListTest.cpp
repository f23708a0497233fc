/*
 * Checks that a LinkList keeps its order and its share in each record while it grows from in-place
 * storage to the heap, shrinks, is copied and is moved. Contents are compared as raw Record
 * pointers, so the comparison itself adds nothing to the reference counts that the tests read.
 */
#include "standin/database/LinkList.h"
#include "standin/database/Record.h"
#include "tests/database/Samples.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

namespace {

using namespace Ledra;
using testing::ElementsAreArray;

/// Loose records, each kept alive by the test and by whatever list links to it.
struct Fixture {
    std::vector<std::shared_ptr<Record>> records;

    Fixture()
    {
        for (int i = 0; i < 8; ++i) records.push_back(Record::Make(nullptr));
    }
    LinkEnd End(int i) const { return {&Samples::Pins, Side::Left, records[i]}; }
    std::vector<Record*> Others(const LinkList& list) const
    {
        std::vector<Record*> others;
        for (const LinkEnd& end : list) others.push_back(end.other.get());
        return others;
    }
    std::vector<Record*> Records(std::initializer_list<int> order) const
    {
        std::vector<Record*> wanted;
        for (const int i : order) wanted.push_back(records[i].get());
        return wanted;
    }
};

TEST(LinkList, KeepsItsOrderAsItGrowsPastWhatItHoldsInPlaceAndShrinks)
{
    const Fixture f;
    LinkList list;
    // At the end, at the front, in the middle, and once a copy of its own first link.
    list.insert(list.end(), f.End(1));
    list.insert(list.begin(), f.End(0));
    list.insert(list.end(), f.End(3));
    list.insert(list.begin() + 2, f.End(2));
    for (int i = 4; i < 8; ++i) list.insert(list.end(), f.End(i));
    // The argument refers to a link inside the list, so insert() must secure its value before
    // shifting or reallocating the links.
    list.insert(list.begin() + 1, list.begin()[0]);
    EXPECT_THAT(f.Others(list), ElementsAreArray(f.Records({0, 0, 1, 2, 3, 4, 5, 6, 7})));
    // One share is the fixture's, and each of the two equal links holds another.
    EXPECT_EQ(f.records[0].use_count(), 3);

    list.erase(list.begin());
    // The list now reads 0 to 7, so index 3 is record 3 and the last link is record 7.
    list.erase(list.begin() + 3);
    list.erase(list.end() - 1);
    EXPECT_THAT(f.Others(list), ElementsAreArray(f.Records({0, 1, 2, 4, 5, 6})));
    EXPECT_EQ(&list.back(), list.end() - 1);
    EXPECT_EQ(f.records[7].use_count(), 1);
}

TEST(LinkList, ACopyOrAMoveHoldsTheSameLinksWhetherTheyLieInPlaceOrOnTheHeap)
{
    const Fixture f;
    for (const int count : {0, 2, 3, 4, 8}) {
        LinkList list;
        for (int i = 0; i < count; ++i) list.insert(list.end(), f.End(i));
        const std::vector<Record*> others = f.Others(list);

        LinkList copy(list);
        EXPECT_EQ(copy, list) << count;
        LinkList assigned;
        // Gives the assignment a link to release. Were it leaked, record 7 would end with a count
        // of 2.
        assigned.insert(assigned.end(), f.End(7));
        assigned = copy;
        EXPECT_EQ(assigned, list) << count;

        LinkList moved(std::move(copy));
        EXPECT_TRUE(copy.empty()) << count;
        EXPECT_THAT(f.Others(moved), ElementsAreArray(others)) << count;
        assigned = std::move(moved);
        EXPECT_TRUE(moved.empty()) << count;
        EXPECT_EQ(assigned, list) << count;

        // What was left behind still works.
        moved.insert(moved.end(), f.End(0));
        EXPECT_EQ(moved.size(), 1u) << count;

        // Once the lists are empty only the fixture holds the records, so a count other than 1
        // means a link was leaked or released twice.
        list = LinkList();
        EXPECT_TRUE(list.empty()) << count;
        assigned.clear();
        moved.clear();
        for (int i = 0; i < 8; ++i) EXPECT_EQ(f.records[i].use_count(), 1) << count << " links, record " << i;
    }
}

}  // namespace
