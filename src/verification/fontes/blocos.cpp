#include "verification/fontes/blocos.h"

#include "platform/db/connection.h"

namespace verification::fontes {

bool Execucao::Falta(const Marcador& marcador) {
    if (!marcador.sql)
        return true;
    int linhas = 0;
    for (db::Rows rows = conexao.Query(marcador.sql); rows.Next() && linhas < marcador.linhas;)
        ++linhas;
    return linhas < marcador.linhas;
}

void Execucao::Grava(Tabela tabela, Modo modo, const char* lista) {
    for (const QStringList& linha : listas.Secao(lista))
        gravador.Grava(tabela, modo, linha);
}

namespace {

// The national list of the year: each base entry GGG.DDDD once as 1.GGG.DDDD and, after all of them, once more as
// 2.GGG.DDDD. Short codes of the older form are first completed with ".0000". The 2019 list is written while its
// marker exists, and deletes it; the later ones while theirs is missing.
void ListaNacional(Execucao& x) {
    const char* curtos = "SELECT 1 FROM FONTE_STN WHERE SUBSTRING(FONTE_STN FROM 10 FOR 1) = ''";
    const bool completa = !x.Falta({curtos});
    if (!completa) {
        const bool escreve = x.ano == 2019   ? !x.Falta({"SELECT 1 FROM FONTE_STN WHERE FONTE_STN = '1.941.0000'"})
                             : x.ano == 2020 ? x.Falta({"SELECT 1 FROM FONTE_STN WHERE FONTE_STN = '1.214.2100'"})
                                             : x.Falta({"SELECT 1 FROM FONTE_STN WHERE FONTE_STN = '1.129.0040'"});
        if (!escreve)
            return;
    } else {
        x.conexao.Execute("UPDATE FONTE_STN SET FONTE_STN = FONTE_STN || '.0000' "
                          "WHERE SUBSTRING(FONTE_STN FROM 10 FOR 1) = ''");
    }
    if (x.ano == 2019)
        x.conexao.Execute("DELETE FROM FONTE_STN WHERE FONTE_STN = '1.941.0000'");

    const bool comSufixo = x.ano < 2021;
    const auto& entradas = x.listas.Secao(QString::number(std::min(x.ano, 2021)));
    for (const QString indicador : {"1", "2"}) {
        const QString sufixo = indicador == "1" ? " - Recursos do Exercício Corrente" : " - Recursos de Exercícios Anteriores";
        for (const QStringList& entrada : entradas) {
            const QString& base = entrada.value(1);
            const QString nome = base == kNomeAPreencher || !comSufixo ? base : base + sufixo;
            x.gravador.Grava(Tabela::FonteStn, Modo::Substitui, {indicador + '.' + entrada.value(0), nome},
                             entrada.value(0));
        }
    }
}

// Mato Grosso do Sul: groups, codes and link groups, each part while its own marker is missing. The main list's
// marker compares an upper-cased description, which the engine's UPPER folds with its accents under WIN1252.
constexpr Passo kMatoGrossoDoSul[] = {
    {Desde(2019), {"SELECT 1 FROM FONGRUPO WHERE FONGRUPO IN (1, 2)"}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {Desde(2019),
     {"SELECT 1 FROM FONCODIGO WHERE  FONCODIGO = '54' AND  UPPER(FONCODIGODESC) = "
      "'TRANSFERÊNCIAS FUNDO A FUNDO DE RECURSOS DO SUS PROVENIENTES DOS GOVERNOS MUNICIPAIS'"},
     Tabela::FonCodigo, Modo::Substitui, "codigos"},
    {So(2020), {"SELECT 1 FROM FONCODIGO WHERE FONCODIGO IN ('07', '65', '68')", 3}, Tabela::FonCodigo,
     Modo::Substitui, "codigos-2020"},
    {So(2021),
     {"SELECT 1 FROM FONCODIGO WHERE (FONCODIGO = '18') AND "
      "(FONCODIGODESC = 'Transferências do FUNDEB - Impostos 70%') "},
     Tabela::FonCodigo, Modo::Substitui, "codigos-2021"},
    {Ate(2020), {"SELECT 1 FROM VINGRUPO WHERE VINGRUPO IN ('038', '075', '076') ", 3}, Tabela::VinGrupo,
     Modo::Substitui, "vinculos-a"},
    {So(2020),
     {"SELECT 1 FROM VINGRUPO WHERE  VINGRUPO IN ('083', '084', '085', '086', '087', '111', '121', '211', '212', "
      "'310', '311', '312', '331', '332', '333', '334', '335', '336', '337', '338', '339') ",
      21},
     Tabela::VinGrupo, Modo::Substitui, "vinculos-b"},
    {Desde(2021),
     {"SELECT 1 FROM VINGRUPO WHERE (VINGRUPO = '036') AND "
      "(VINGRUPONOME = 'Remuneração de Depósit Banc - FUNDEB 70%') "},
     Tabela::VinGrupo, Modo::Substitui, "vinculos-c"},
};

} // namespace

std::span<const Bloco> Blocos() {
    // clang-format off
    static const Bloco kBlocos[] = {
        {nullptr, Desde(2019), "nacional.tsv", {}, nullptr, ListaNacional},
        {"MS", Desde(2019), "ms.tsv", kMatoGrossoDoSul,
         "Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo com a tabela "
         "disponibilizada pelo SICOM.\rErro: "},
    };
    // clang-format on
    return kBlocos;
}

} // namespace verification::fontes
