// The systems that the quiz's eight word problems lead to, written from their texts, solved to
// the quiz's own expected answers. The unknowns are taken in the order of the answer fields.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "checking/problem_set.h"
#include "solver/solve.h"
#include "test_support/rational_literal.h"

namespace {

struct QuizSystem {
    int problem;
    std::vector<std::vector<std::string>> system;
};

void PrintTo(const QuizSystem& quiz, std::ostream* out) {
    *out << "problem " << quiz.problem;
}

// The quiz holds its answers as doubles, each a short binary fraction, which GMP takes exactly.
mpq_class exactly(double expected) {
    return mpq_class(expected);
}

class QuizProblemSystems : public testing::TestWithParam<QuizSystem> {};

TEST_P(QuizProblemSystems, SolveToTheQuizAnswers) {
    const solver::Solution solution = solver::solveSystem(matrix(GetParam().system));
    ASSERT_EQ(solution.kind, solver::SolutionKind::Unique);
    const checking::Problem& problem =
        checking::ProblemSet.at(static_cast<std::size_t>(GetParam().problem - 1));
    ASSERT_LE(problem.slots.size(), solution.values.size());
    for (std::size_t k = 0; k < problem.slots.size(); ++k)
        EXPECT_EQ(solution.values[k], exactly(problem.slots[k].expected)) << problem.slots[k].field;
}

INSTANTIATE_TEST_SUITE_P(
    Problems, QuizProblemSystems,
    testing::Values(
        // two numbers: sum 111, difference 33
        QuizSystem{1, {{"1", "1", "111"}, {"1", "-1", "33"}}},
        // two numbers: sum 40, difference 12
        QuizSystem{2, {{"1", "1", "40"}, {"1", "-1", "12"}}},
        // boys and girls: 32 pupils, twice the boys less the girls is 7; the quiz asks the boys
        QuizSystem{3, {{"1", "1", "32"}, {"2", "-1", "7"}}},
        // cars and motorcycles: 27 vehicles, 84 wheels
        QuizSystem{4, {{"1", "1", "27"}, {"4", "2", "84"}}},
        // book and notebook: R$ 86,00 together, the book R$ 44,00 more
        QuizSystem{5, {{"1", "1", "86"}, {"1", "-1", "44"}}},
        // notes of R$ 10,00 and R$ 50,00: 160 notes, R$ 6240,00
        QuizSystem{6, {{"1", "1", "160"}, {"10", "50", "6240"}}},
        // sacks of beans (first field) and corn: 6 600 sacks, R$ 141 000,00 at R$ 60,00 and R$ 9,00
        QuizSystem{7, {{"1", "1", "6600"}, {"60", "9", "141000"}}},
        // products A, B and C: sum 34; twice A plus the others 46; A less B plus three times C 64
        QuizSystem{8, {{"1", "1", "1", "34"}, {"2", "1", "1", "46"}, {"1", "-1", "3", "64"}}}));

}  // namespace
