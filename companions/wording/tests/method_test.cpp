// The methods a chooser offers: each kept by a key that reads back, and each page made of the
// sections its method works in, with the check where there is a solution.
#include "wording/method.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "typed_input.h"

namespace {

std::vector<std::string> headings(const std::vector<wording::WordedSection>& sections) {
    std::vector<std::string> names;
    for (const wording::WordedSection& section : sections) names.push_back(section.heading);
    return names;
}

TEST(Methods, EachKeyReadsBackAsItsMethod) {
    for (const std::size_t unknowns : {2U, 3U}) {
        for (const wording::Method method : wording::methodsFor(unknowns)) {
            EXPECT_EQ(wording::methodOfKey(wording::methodKey(method)), method);
            EXPECT_FALSE(wording::methodName(method).empty());
        }
    }
    EXPECT_EQ(wording::methodOfKey("nenhum"), std::nullopt);
}

// The compact elimination is the one a board shows first, for two unknowns and for three.
TEST(Methods, TheCompactEliminationComesFirst) {
    for (const std::size_t unknowns : {2U, 3U})
        EXPECT_EQ(wording::methodsFor(unknowns).front(), wording::Method::Elimination);
}

TEST(Methods, EachPageHasItsSectionsAndTheCheckWhereThereIsASolution) {
    const solver::Solution unique = solveTyped({{"2", "3", "8"}, {"1", "-1", "-1"}});
    EXPECT_EQ(headings(wording::wordedSteps(unique, wording::Method::Cramer)),
              (std::vector<std::string>{"Regra de Cramer", "Verificação"}));
    EXPECT_EQ(headings(wording::wordedSteps(unique, wording::Method::All)),
              headings(wording::wordedSteps(unique)));
    EXPECT_EQ(headings(wording::wordedSteps(unique, wording::Method::Elimination)),
              (std::vector<std::string>{"Escalonamento", "Verificação"}));
    EXPECT_EQ(headings(wording::wordedSteps(unique, wording::Method::AugmentedMatrix)),
              (std::vector<std::string>{"Matriz aumentada", "Verificação"}));
    EXPECT_EQ(headings(wording::wordedSteps(unique, wording::Method::Substitution)),
              (std::vector<std::string>{"Método da substituição", "Verificação"}));
    const solver::Solution none = solveTyped({{"1", "1", "1"}, {"1", "1", "2"}});
    EXPECT_EQ(headings(wording::wordedSteps(none, wording::Method::AugmentedMatrix)),
              (std::vector<std::string>{"Matriz aumentada"}));
    EXPECT_EQ(headings(wording::wordedSteps(none, wording::Method::StepByStepElimination)),
              (std::vector<std::string>{"Método da eliminação (escalonamento)"}));
    EXPECT_EQ(headings(wording::wordedSteps(none, wording::Method::Addition)),
              (std::vector<std::string>{"Método da adição"}));
}

// The methods of grades 8 and 9 are offered for two equations only, after the elimination and
// before Cramer's rule.
TEST(Methods, SubstitutionAndAdditionOnlyForTwoUnknowns) {
    const std::vector<wording::Method> two = wording::methodsFor(2);
    const auto at = [&two](wording::Method method) {
        return std::find(two.begin(), two.end(), method) - two.begin();
    };
    EXPECT_LT(at(wording::Method::StepByStepElimination), at(wording::Method::Substitution));
    EXPECT_EQ(at(wording::Method::Substitution) + 1, at(wording::Method::Addition));
    EXPECT_LT(at(wording::Method::Addition), at(wording::Method::Cramer));
    const std::vector<wording::Method> three = wording::methodsFor(3);
    for (const wording::Method method : {wording::Method::Substitution, wording::Method::Addition})
        EXPECT_EQ(std::find(three.begin(), three.end(), method), three.end());
    EXPECT_EQ(wording::methodName(wording::Method::Substitution), "Substituição");
    EXPECT_EQ(wording::methodName(wording::Method::Addition), "Adição");
}

// A key reaches a section by its kind, so every method's page must tell its sections apart: the
// check last and alone of its kind, Cramer's rule by its heading, the rest the method's own.
TEST(Methods, EachSectionIsOfItsKind) {
    const solver::Solution unique = solveTyped({{"2", "3", "8"}, {"1", "-1", "-1"}});
    for (const wording::Method method : wording::methodsFor(2)) {
        SCOPED_TRACE(std::string(wording::methodKey(method)));
        const std::vector<wording::WordedSection> sections = wording::wordedSteps(unique, method);
        ASSERT_FALSE(sections.empty());
        EXPECT_EQ(sections.back().kind, wording::SectionKind::Check);
        for (std::size_t i = 0; i + 1 < sections.size(); ++i) {
            EXPECT_EQ(sections[i].kind, sections[i].heading == "Regra de Cramer"
                                            ? wording::SectionKind::Cramer
                                            : wording::SectionKind::Working)
                << sections[i].heading;
        }
    }
    const std::vector<wording::WordedSection> all =
        wording::wordedSteps(unique, wording::Method::All);
    ASSERT_EQ(all.size(), 3U);
    EXPECT_EQ(all[0].kind, wording::SectionKind::Working);
    EXPECT_EQ(all[1].kind, wording::SectionKind::Cramer);
}

}  // namespace
