#include "statements/ledger/linhas.h"

namespace statements {

Table TabelaDeTresNiveis(int larguraDaSigla) {
    return Table({{"GRUPO", FieldType::Integer},
                  {"N1", FieldType::Text, 13},
                  {"NOME1", FieldType::Text, 120},
                  {"N2", FieldType::Text, 13},
                  {"NOME2", FieldType::Text, 120},
                  {"N3", FieldType::Text, 13},
                  {"NOME3", FieldType::Text, 120},
                  {"EXERCICIO", FieldType::Money},
                  {"ANTERIOR", FieldType::Money},
                  {"SIGLA", FieldType::Text, larguraDaSigla}});
}

void IncluiLinha(Table& linhas, int grupo, const std::array<Nivel, 3>& niveis, const Valores& valores) {
    const auto& [n1, n2, n3] = niveis;
    linhas.AppendValues(
        {grupo, n1.codigo, n1.nome, n2.codigo, n2.nome, n3.codigo, n3.nome, valores.exercicio, valores.anterior, ""});
}

} // namespace statements
