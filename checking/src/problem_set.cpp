/*
 * Holds the quiz as constant data: each problem has an array of text lines and an array of answer
 * slots, and the table at the end ties them to a button, a rule and a failure message. The table's
 * spans only refer to those arrays, which therefore have static lifetime. CheckProblem takes its
 * field count and expected values from the slots, so adding, removing or reordering a slot changes
 * how answers are judged.
 */
#include "checking/problem_set.h"

#include <array>

namespace checking {
namespace {

constexpr std::string_view Incorrect = "A resposta está incorreta. Verifique o seu sistema";
constexpr std::string_view AnswerCaption = "Resposta:";
// Both parts are empty, which marks a field with no label to its right.
constexpr LabelText NoCaption{};

constexpr auto Lines1 = std::to_array<LabelText>({
    {"Label1", "1) Dois números têm soma 111 e diferença 33. Quais são eles?"},
});
// 72 + 39 = 111 and 72 - 39 = 33. The wrong messages stay empty because the pair is judged as a
// whole, with the problem's failureMessage.
constexpr auto Slots1 = std::to_array<AnswerSlot>({
    {"Edit1", NoCaption, 72, {}},
    {"Edit10", NoCaption, 39, {}},
});

constexpr auto Lines2 = std::to_array<LabelText>({
    {"Label12", "2) A soma de dois números é 40. A diferença entre eles é 12. Quais são "},
    {"Label13", "esses números?"},
});
constexpr auto Slots2 = std::to_array<AnswerSlot>({
    {"Edit5", NoCaption, 26, {}},
    {"Edit9", NoCaption, 14, {}},
});

constexpr auto Lines3 = std::to_array<LabelText>({
    {"Label3", "3) Na 7ª série há 32 alunos. Subtraindo o número de meninas do dobro"},
    {"Label24", "do número de meninos o resultado é 7. Quantos são os meninos?"},
});
// Only the boys are asked for: 13 boys leave 19 girls, and 2 x 13 - 19 = 7.
constexpr auto Slots3 = std::to_array<AnswerSlot>({
    {"Edit2", NoCaption, 13, {}},
});

constexpr auto Lines4 = std::to_array<LabelText>({
    {"Label5", "4) Num estacionamento há automóveis e motos, num total de 27 veículos "},
    {"Label6", "e 84 rodas. Quantos são os automóveis e quantas são as motos?"},
});
// 15 + 12 = 27 vehicles and 15 x 4 + 12 x 2 = 84 wheels. Each slot has its own message, so two
// wrong answers give two messages, in slot order.
constexpr auto Slots4 = std::to_array<AnswerSlot>({
    {"Edit3", {"Label40", "Automóveis"}, 15, "O número de automóveis está incorreto "},
    {"Edit16", {"Label41", "Motos"}, 12, "O número de motos está incorreto "},
});

constexpr auto Lines5 = std::to_array<LabelText>({
    {"Label8", "5) Tavina comprou um livro e um caderno, pagando ao todo R$ 86,00."},
    {"Label9", "Sabendo-se que o livro custou R$44,00 a mais que o caderno, qual  é"},
    {"Label10", "o preço de cada um?"},
});
constexpr auto Slots5 = std::to_array<AnswerSlot>({
    {"Edit4", {"Label21", "Livro"}, 65, "O valor do livro está incorreto"},
    {"Edit8", {"Label22", "Caderno"}, 21, "O valor do caderno está incorreto"},
});

constexpr auto Lines6 = std::to_array<LabelText>({
    {"Label15", "6) No fim de um dia de trabalho, o caixa de um banco conseguiu juntar"},
    {"Label16", "160 notas de R$10,00 e de R$50,00, num total de R$ 6240,00. "},
    {"Label25", "Quantas notas há de cada valor?"},
});
// 44 + 116 = 160 notes, worth 440 + 5800 = 6240.
constexpr auto Slots6 = std::to_array<AnswerSlot>({
    {"Edit6",
     {"Label26", "Notas de R$ 10,00"},
     44,
     "A quantidade de notas de R$ 10,00 está incorreta"},
    {"Edit11",
     {"Label27", "Notas de R$ 50,00"},
     116,
     "A quantidade de notas de R$ 50,00 está incorreta"},
});

constexpr auto Lines7 = std::to_array<LabelText>({
    {"Label18", "7) Depois de ter plantado milho e feijão, um agricultor colheu 6 600 sacas"},
    {"Label19", "de grãos. Vendeu toda a produção, arrecadando  R$141 000,0. O merca-"},
    {"Label28", "do pagou R$9,00 pela saca de milho e R$60,00 pela saca de feijão. "},
    {"Label29", "Quantas sacas de milho foram vendidas? Quantas de feijão?"},
});
// The beans field comes first although the question asks for maize first; swapping the slots would
// judge each answer against the other's value. 1600 x 60 + 5000 x 9 = 141000.
constexpr auto Slots7 = std::to_array<AnswerSlot>({
    {"Edit7",
     {"Label30", "Sacas de feijão"},
     1600,
     "A quantidade de sacas de feijão está incorreta"},
    {"Edit12",
     {"Label31", "Sacas de milho"},
     5000,
     "A quantidade de sacas de milho está incorreta"},
});

constexpr auto Lines8 = std::to_array<LabelText>({
    {"Label32", "8) A soma dos valores dos produtos A, B e C é 34 reais. O dobro do valor"},
    {"Label33", "do primeiro somado com os outros dois valore é 46 reais. A diferença do "},
    {"Label34", "do valor do primeiro pelo segundo  e adicionado com  o triplo do terceiro"},
    {"Label35", "é 64. Quais são esses valores?"},
});
// 3.5 and 18.5 are exact in binary, so comparing with == works after the six-byte rounding; a
// value such as 0.1 would differ between that format and a double.
constexpr auto Slots8 = std::to_array<AnswerSlot>({
    {"Edit13", {"Label37", "A"}, 12, {}},
    {"Edit14", {"Label38", "B"}, 3.5, {}},
    {"Edit15", {"Label39", "C"}, 18.5, {}},
});

}  // namespace

// The entries stay in number order so that ProblemSet[n - 1] is problem n, and a count other than
// ProblemCount does not compile. An UnorderedPair entry needs two slots, since both are indexed
// directly when the swapped order is tried.
const std::array<Problem, ProblemCount> ProblemSet = std::to_array<Problem>({
    {1,
     Lines1,
     {"Label2", AnswerCaption},
     Slots1,
     "Button1",
     AnswerRule::UnorderedPair,
     "A resposta não está correta. Verifique o seu sistema"},
    {2,
     Lines2,
     {"Label14", AnswerCaption},
     Slots2,
     "Button5",
     AnswerRule::UnorderedPair,
     Incorrect},
    {3, Lines3, {"Label4", AnswerCaption}, Slots3, "Button2", AnswerRule::SingleValue, Incorrect},
    {4, Lines4, {"Label7", AnswerCaption}, Slots4, "Button3", AnswerRule::PerFieldPair, {}},
    {5, Lines5, {"Label11", "Resposta: "}, Slots5, "Button4", AnswerRule::PerFieldPair, {}},
    {6, Lines6, {"Label17", AnswerCaption}, Slots6, "Button6", AnswerRule::PerFieldPair, {}},
    {7, Lines7, {"Label20", AnswerCaption}, Slots7, "Button7", AnswerRule::PerFieldPair, {}},
    {8, Lines8, {"Label36", "Respostas:"}, Slots8, "Button8", AnswerRule::DecimalTriple, Incorrect},
});

}  // namespace checking
