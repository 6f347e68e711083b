// LDO: the budget-guidelines law, its fiscal goals and the revenue forecast of each bimester.

#include "sicom/writers/anuais/lei.h"
#include "sicom/writers/escritores.h"

namespace sicom {
namespace {

const QString kNoMenuLDO = R"(Entre no "Módulo PPA e clique no menu LDO > 02 - Lei LDO" e informe)";
const QString kNoMenuPPA = R"(Entre no "Módulo PPA e clique no menu PPA > 02 - Lei LDO" e informe)";

const Verificacao kSemLei{"L.0020", "Lei da LDO inválida", "A Lei da LDO não foi informada", kNoMenuLDO};

const VerificacoesDaLei kDaLei{
    {"L.0021", "Lei da LDO inválida", "A Lei da LDO não foi informada", kNoMenuPPA},
    {"L.0022", "Data da Lei da LDO inválida", "A Data da Lei da LDO não foi informada", kNoMenuLDO},
    {"L.0023", "Tipo de Publicação da Lei da LDO inválido", "O Tipo de Publicação da Lei da LDO não foi informado",
     kNoMenuPPA},
    {"L.0024", "Veículo de Publicação da Lei da LDO inválido",
     "O Veículo de Publicação da Lei da LDO não foi informado", kNoMenuLDO},
    {"L.0025", "Data da Lei de Publicação da Lei da LDO inválida",
     "A Data da Lei de Publicação da Lei da LDO não foi informada",
     R"(Entre no "Módulo PPA e clique no menu PPA > 02 - "Lei LDO e informe)"},
    {"L.0026", "Lei da LDO inválida", "O número da lei deve possuir apenas 4 digitos",
     R"(Entre no "Módulo PPA e clique no menu LDO > 02 - "Lei LDO" e informe)"},
};

const Verificacao kSemCronograma{
    "L.0032", "Cronograma de Arrecadação", "O cronograma de Arrecadação não foi calculado",
    R"(Entre no "Módulo Orçamento e clique no menu "03 - Cronograma > 03.02 - Previsão de Arrecdação" e informe)"};

struct Meta {
    int cod; // Of LDO_META.
    const char* aviso;
    const char* nome;
};

// In the order of the record.
constexpr Meta kMetas[] = {
    {1, "L.0027", "Valor Corrente da Receita (Receita Total)"},
    {3, "L.0028", "Valor Corrente da Despesa (Despesa Total)"},
    {5, "L.0029", "Valor do Resultado Primário"},
    {6, "L.0030", "Valor do Resultado Nominal"},
    {8, "L.0031", "Valor da Dívida Consolidada Líquida"},
};

Verificacao SemMeta(const Meta& meta) {
    return {meta.aviso, "Metas Fiscal LDO", meta.nome + QString(" não foi informado para o Exercício Atual"),
            R"(Entre no Módulo PPA e clique no menu "LDO > 05 - Digitação da LDO" e informe)", TipoErro::Advertencia};
}

void EscreveMetas(Remessa& remessa, Arquivo& arquivo) {
    // Where the table holds several years, the exercise's row comes last and so stays.
    std::map<int, Currency> valores;
    for (const db::Row& row : remessa.conexao.Query(
             remessa.Sql("SELECT COD, VCRRA FROM LDO_META ORDER BY IIF(ANO = :exercicio, 1, 0), ANO")))
        valores[row.Int("COD")] = row.Money("VCRRA").Rounded();

    Campo metas;
    for (const Meta& meta : kMetas)
        metas = Junta({metas, V(15, valores[meta.cod])});
    arquivo.EscreveLinha(20, {metas, Brancos(235)});
    for (const Meta& meta : kMetas) {
        if (valores[meta.cod].IsZero())
            arquivo.RegistraErro(SemMeta(meta));
    }
}

void EscreveCronograma(Remessa& remessa, Arquivo& arquivo) {
    db::Rows previsao = remessa.conexao.Query(R"(
        SELECT SUM(COALESCE(VJANEIRO, 0) + COALESCE(VFEVEREIRO, 0)), SUM(COALESCE(VMARCO, 0) + COALESCE(VABRIL, 0)),
               SUM(COALESCE(VMAIO, 0) + COALESCE(VJUNHO, 0)), SUM(COALESCE(VJULHO, 0) + COALESCE(VAGOSTO, 0)),
               SUM(COALESCE(VSETEMBRO, 0) + COALESCE(VOUTUBRO, 0)), SUM(COALESCE(VNOVEMBRO, 0) + COALESCE(VDEZEMBRO, 0))
        FROM PREREC WHERE CODRE NOT LIKE '9999%')");
    const db::Row& somas = *previsao.Next();
    Campo bimestres;
    Currency ano;
    for (int bimestre = 0; bimestre < 6; ++bimestre) {
        bimestres = Junta({bimestres, V(15, somas.At(bimestre))});
        ano += somas.At(bimestre).Money().Rounded();
    }
    if (ano.IsZero())
        arquivo.RegistraErro(kSemCronograma);
    arquivo.EscreveLinha(21, {bimestres, Brancos(220)});
}

} // namespace

void GeraLDO_LOA(Remessa& remessa, Arquivo& arquivo) {
    const std::vector<Lei> leis = CarregaLeis(remessa, db::Condition("TIPO_LANC = 'NV' AND MODULO = 'LDO'"));
    // A missing law still gives records of zeros, whereas a law without number ends the file.
    if (leis.empty())
        arquivo.RegistraErro(kSemLei);
    else if (leis.front().numero.isEmpty())
        return arquivo.RegistraErro(kDaLei.semNumero);
    else
        VerificaLei(arquivo, leis.front(), kDaLei);

    EscreveLei(arquivo, 10, leis.empty() ? Lei() : leis.front());
    EscreveMetas(remessa, arquivo);
    EscreveCronograma(remessa, arquivo);
}

} // namespace sicom
