// The explanatory notes of the year-end statements, and the markers that point to them from the statements' lines.

#include "demo/municipality/areas.h"
#include "demo/municipality/editor_rtf.h"

namespace demo {
namespace {

constexpr int kNotaDeDemonstrativo = 1000;

struct Nota {
    int numero;
    const char* titulo;
    const char* texto;
};

constexpr Nota kNotas[] = {
    {12, "Regime orçamentário",
     "As receitas são reconhecidas quando arrecadadas e as despesas quando empenhadas, conforme o art. 35 da Lei "
     "4.320/64. As receitas são apresentadas líquidas das deduções para o FUNDEB."},
    {13, "Transferências financeiras", "As transferências concedidas compreendem o duodécimo da Câmara Municipal."},
    {14, "Caixa e equivalentes de caixa",
     "Compreendem o numerário, as contas bancárias e as aplicações de liquidez imediata."},
    {15, "Resultado patrimonial", "As variações patrimoniais são reconhecidas pelo regime de competência."},
    {17, "Depósitos e consignações", "As retenções são recolhidas aos credores no mês seguinte ao do pagamento."},
    {18, "Transferências recebidas",
     "A demonstração foi elaborada pelo método direto. As transferências da União e do Estado são apresentadas "
     "líquidas das deduções para o FUNDEB."},
};

} // namespace

// For December, consolidated and of the prefecture.
void AddStatementNotes(Year& year) {
    for (const char* entidade : {"00", "01"}) {
        const QString chave = QString::number(year.books.Ano()) + "121" + entidade;
        for (const Nota& nota : kNotas) {
            year.books.Insert("DOCUMENTOS_RTF", {{"NUMERO", nota.numero},
                                                 {"TIPO", kNotaDeDemonstrativo},
                                                 {"CHAVE", chave},
                                                 {"DATADOC", year.books.Dia(12, 31)},
                                                 {"DIGITADO", "S"},
                                                 {"RTF", NotaDoEditor(nota.titulo, {nota.texto})}});
        }
        const Fields sigla{{"ID", 0}, {"TIPO", kNotaDeDemonstrativo}, {"CHAVE", chave}, {"GRUPO", "1"}, {"SIGLA", "1"}};
        year.books.Insert("SIGLA_NOTAS",
                          sigla + Fields{{"NUMERO", 18}, {"CDS", "cdsFLUXO_CAIXA"}, {"N1", "1P1S40O0C"}});
        year.books.Insert("SIGLA_NOTAS", sigla + Fields{{"NUMERO", 14},
                                                        {"CDS", "CDSATIVO"},
                                                        {"N1", "110000000"},
                                                        {"N2", "111000000"},
                                                        {"N3", "111100000"},
                                                        {"N4", "111111900"}});
    }
}

} // namespace demo
