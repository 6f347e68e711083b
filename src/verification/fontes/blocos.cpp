#include "verification/fontes/blocos.h"

#include "platform/db/connection.h"
#include "platform/db/database_error.h"
#include "verification/fontes/limpeza.h"

namespace verification::fontes {

bool Execucao::Falta(const Marcador& marcador) {
    if (!marcador.sql)
        return true;
    if (marcador.contagem)
        return conexao.Scalar(marcador.sql).Int() < marcador.linhas;
    int linhas = 0;
    for (db::Rows rows = conexao.Query(marcador.sql); rows.Next() && linhas < marcador.linhas;)
        ++linhas;
    return linhas < marcador.linhas;
}

void Execucao::Sucesso(const QString& texto, MessageKind tipo) {
    if (gravador.Falhas() == falhasAntes)
        mensagens.Show(tipo, texto, {});
}

void Execucao::Grava(const Passo& passo) {
    gravador.Prepara(passo.tabela, passo.modo);
    if (passo.gerador)
        return passo.gerador(*this, passo);
    for (const QStringList& linha : listas.Secao(passo.lista))
        gravador.Grava(passo.tabela, passo.modo, linha);
}

namespace {

// How a list of entries becomes the rows of both use indicators: first every entry with 1, then every one with 2.
struct DoisIndicadores {
    QString separador; // Between the indicator and the entry's code.
    QString prefixo[2];
    QString sufixo[2];
};

void GravaComOsDoisIndicadores(Execucao& x, Tabela tabela, Modo modo, const std::vector<QStringList>& entradas,
                               const DoisIndicadores& forma) {
    for (const int indicador : {1, 2}) {
        const int i = indicador - 1;
        for (const QStringList& entrada : entradas) {
            const QString& nome = entrada.value(1);
            const QString codigo = QString::number(indicador) + forma.separador + entrada.value(0);
            x.gravador.Grava(
                tabela, modo,
                {codigo, nome.startsWith(kNomeAPreencher) ? nome : forma.prefixo[i] + nome + forma.sufixo[i]},
                entrada.value(0));
        }
    }
}

// The national list of the year, each base entry GGG.DDDD as 1.GGG.DDDD and 2.GGG.DDDD. Short codes of the older
// form are first completed with ".0000". The 2019 list is written while its marker exists, and deletes it; the
// later ones while theirs is missing.
void ListaNacional(Execucao& x) {
    const char* curtos = "SELECT 1 FROM FONTE_STN WHERE SUBSTRING(FONTE_STN FROM 10 FOR 1) = ''";
    if (x.Falta({curtos})) {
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
    const DoisIndicadores comSufixo{
        ".", {}, {" - Recursos do Exercício Corrente", " - Recursos de Exercícios Anteriores"}};
    x.gravador.Prepara(Tabela::FonteStn, Modo::Substitui);
    GravaComOsDoisIndicadores(x, Tabela::FonteStn, Modo::Substitui,
                              x.listas.Secao(QString::number(std::min(x.ano, 2021))),
                              x.ano < 2021 ? comSufixo : DoisIndicadores{"."});
}

void FontesDoCeara(Execucao& x, const Passo& passo) {
    GravaComOsDoisIndicadores(x, passo.tabela, passo.modo, x.listas.Secao(passo.lista), {"", {}, {"", "-Exerc.Ant."}});
}

// Ceará and Rio Grande do Norte begin alike: their use indicators, and in 2019 their groups and detail codes while
// group 116 and its code 040 are missing. Ceará's lists write neither, so for it those steps run on every call.
constexpr Passo kIndicadores{Desde(2019), {}, Tabela::FonIndUso, Modo::Substitui, "indicadores"};
constexpr Passo kGrupos2019{
    So(2019), {"SELECT * FROM VINGRUPO WHERE VINGRUPO = '116'"}, Tabela::VinGrupo, Modo::Substitui, "grupos-2019"};
constexpr Passo kDetalhes2019{So(2019),
                              {"SELECT * FROM VINCODIGO WHERE VINGRUPO = '116' AND VINCODIGO = '040' "},
                              Tabela::VinCodigo,
                              Modo::AcrescentaFaltante,
                              "detalhes-2019"};

constexpr Passo kCeara[] = {
    kIndicadores,
    kGrupos2019,
    kDetalhes2019,
    {So(2019),
     {"SELECT * FROM FONRO WHERE FONRO = 1990000003 "},
     Tabela::FonRo,
     Modo::AcrescentaFaltante,
     "fontes-2019"},
    {Desde(2020), {"SELECT * FROM VINGRUPO WHERE VINGRUPO = '971'"}, Tabela::VinGrupo, Modo::Substitui, "grupos"},
    {Desde(2020),
     {"SELECT * FROM FONRO WHERE FONRO = 1971000000 "},
     Tabela::FonRo,
     Modo::AcrescentaFaltante,
     "fontes",
     FontesDoCeara},
};

constexpr Passo kRioGrandeDoNorte[] = {
    kIndicadores,
    kGrupos2019,
    kDetalhes2019,
    {So(2020), {"SELECT * FROM VINGRUPO WHERE VINGRUPO = '560'"}, Tabela::VinGrupo, Modo::Substitui, "grupos-2020"},
    {So(2020),
     {"SELECT * FROM VINCODIGO WHERE VINGRUPO = '214' AND VINCODIGO = '210' "},
     Tabela::VinCodigo,
     Modo::Substitui,
     "detalhes-2020"},
    {Desde(2021), {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {Desde(2021), {}, Tabela::FonCodigo, Modo::Substitui, "codigos"},
};

// Roraima: the code 0000 of the exercise and the codes of the five years before it, which move with the exercise.
void AnosAnterioresDeRoraima(Execucao& x, const Passo& passo) {
    x.gravador.Grava(passo.tabela, passo.modo,
                     {"0000", "Recursos do Exercício Corrente ou Recursos de Exercícios Anteriores Comprometidos"});
    for (int anos = 1; anos <= 5; ++anos) {
        const QString ano = QString::number(x.ano - anos);
        x.gravador.Grava(passo.tabela, passo.modo, {ano, "Recursos de " + ano + " Não Comprometidos (Livres)"});
    }
}

constexpr Passo kRoraima[] = {
    {Desde(2019), {}, Tabela::FonIndUso, Modo::Substitui, "indicadores"},
    {Desde(2019), {}, Tabela::FonRo, Modo::Substitui, nullptr, AnosAnterioresDeRoraima},
    {Desde(2019), {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {So(2018), {}, Tabela::FonGrupo, Modo::Substitui, "grupos-2018"},
};

constexpr Passo kParaiba[] = {
    {Desde(2018), {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {Entre(2018, 2019), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2018"},
    {Desde(2020), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2020"},
};

// The 2014 and 2018 clean-ups before the court's three-digit groups. In 2018, once group 540 has codes, every link
// code that nothing uses goes, and a refused delete of them leaves them as they are.
void LimpaDoPiaui(Execucao& x, const Passo&) {
    ApagaNaoUsados(x.conexao, Coluna::FonGrupo);
    if (x.ano == 2014) {
        ApagaVinculosNaoUsados(x.conexao, true);
    } else {
        try {
            ApagaVinculosNaoUsados(x.conexao, x.Falta(Contagem("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM "
                                                               "VINCODIGO WHERE VINGRUPO='540' ")));
        } catch (const db::DatabaseError&) {
        }
    }
    ApagaGruposSemCodigo(x.conexao);
    RenumeraGrupos(x.conexao, {3}, x.gravador);
}

void AtualizadoParaOSagres(Execucao& x, const Passo&) {
    x.Sucesso(QString("TABELA DE FONTE DE RECURSO E CODIGO DE APLICAÇÃO FORAM ATUALIZADOS PARA A TABELA DO SAGRES %1!")
                  .arg(x.ano),
              x.ano == 2019 ? MessageKind::Warning : MessageKind::Information);
}

// 2019 has no marker, and tells so on every call.
constexpr Passo kPiaui[] = {
    Teste(So(2014), Contagem("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE PADRAO='S'")),
    Teste(So(2018), Contagem("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='960' ")),
    Acao(So(2014), LimpaDoPiaui),
    Acao(So(2018), LimpaDoPiaui),
    {So(2014), {}, Tabela::FonGrupo, Modo::Substitui, "grupos-2014"},
    {So(2014), {}, Tabela::VinGrupo, Modo::Substitui, "vinculos-2014"},
    {So(2018), {}, Tabela::FonGrupo, Modo::Substitui, "grupos-2018"},
    {So(2018), {}, Tabela::VinGrupo, Modo::Substitui, "vinculos-2018"},
    {So(2019), {}, Tabela::FonIndUso, Modo::Substitui, "indicadores"},
    {So(2019), {}, Tabela::FonGrupo, Modo::Substitui, "grupos-2019"},
    {So(2019), {}, Tabela::VinGrupo, Modo::Substitui, "vinculos"},
    Acao(So(2014), AtualizadoParaOSagres),
    Acao(So(2018), AtualizadoParaOSagres),
    Acao(So(2019), AtualizadoParaOSagres),
    {Desde(2020),
     {"select * from foninduso where foninduso = 2"},
     Tabela::FonIndUso,
     Modo::AcrescentaFaltante,
     "indicadores"},
    {So(2020),
     {"select * from fongrupo where fongrupo = '550' "},
     Tabela::FonGrupo,
     Modo::AcrescentaFaltante,
     "grupos-2020"},
    {Desde(2021),
     {"select * from fongrupo where fongrupo = '118' "},
     Tabela::FonGrupo,
     Modo::AcrescentaFaltante,
     "grupos-2021"},
    {Desde(2020), {"select * from vingrupo where vingrupo = '170' "}, Tabela::VinGrupo, Modo::Substitui, "vinculos"},
    {So(2021), {"SELECT * FROM FONRO WHERE FONRO = '2100' "}, Tabela::FonRo, Modo::Substitui, "detalhes-2021"},
    {So(2020), {"SELECT * FROM FONRO WHERE FONRO = '9130' "}, Tabela::FonRo, Modo::Substitui, "detalhes"},
    {Desde(2022), {"SELECT * FROM FONRO WHERE FONRO = '9130' "}, Tabela::FonRo, Modo::Substitui, "detalhes"},
};

void FontesDeSergipe(Execucao& x, const Passo& passo) {
    GravaComOsDoisIndicadores(x, passo.tabela, passo.modo, x.listas.Secao(passo.lista),
                              {"", {"Exercício Corrente - ", "Exercícios Anteriores - "}});
}

constexpr Passo kSergipe[] = {
    {Desde(2020), {}, Tabela::FonRo, Modo::Substitui, "entradas", FontesDeSergipe},
};

constexpr Passo kBahia[] = {
    {Desde(2020),
     {"select * from foncodigo where foncodigo = '55'"},
     Tabela::FonCodigo,
     Modo::AcrescentaFaltante,
     "codigos"},
};

// A link group is written where its default code is missing. The court's list has 291 to 299 looked up under a code
// that no row has, so that they are written on every run. The codes are read once, before any is written.
void VinculosDeSaoPaulo(Execucao& x, const Passo& passo) {
    QSet<QString> comPadrao;
    for (const db::Row& row : x.conexao.Query("SELECT VINGRUPO FROM VINCODIGO WHERE VINCODIGO = '000'"))
        comPadrao.insert(row.Text("VINGRUPO"));
    for (const QStringList& linha : x.listas.Secao(passo.lista)) {
        const int grupo = linha.value(0).toInt();
        if ((grupo >= 291 && grupo <= 299) || !comPadrao.contains(linha.value(0)))
            x.gravador.Grava(passo.tabela, passo.modo, linha);
    }
}

constexpr Passo kSaoPaulo[] = {
    Teste({}, {"SELECT VINGRUPO FROM VINGRUPO WHERE VINGRUPO = '190' "}),
    {{}, {}, Tabela::FonGrupo, Modo::AcrescentaFaltante, "grupos"},
    {{}, {}, Tabela::VinGrupo, Modo::Substitui, "vinculos", VinculosDeSaoPaulo},
};

// 2018: each source of the exercise again for the previous one, with first digit 2 and the year 2017 appended.
void FontesDoPara2018(Execucao& x, const Passo& passo) {
    const auto& fontes = x.listas.Secao(passo.lista);
    for (const QStringList& fonte : fontes)
        x.gravador.Grava(passo.tabela, passo.modo, fonte);
    for (const QStringList& fonte : fontes) {
        const QString& nome = fonte.value(1);
        x.gravador.Grava(
            passo.tabela, passo.modo,
            {"2" + fonte.value(0).mid(1) + "2017", nome.startsWith(kNomeAPreencher) ? nome : nome + " - Exerc.Ant."});
    }
}

// 2020: each source again with first digit 2 and the same name, then the benefits and the marker.
void FontesDoPara2020(Execucao& x, const Passo& passo) {
    const auto& fontes = x.listas.Secao(passo.lista);
    for (const char* indicador : {"1", "2"})
        for (const QStringList& fonte : fontes)
            x.gravador.Grava(passo.tabela, passo.modo, {indicador + fonte.value(0).mid(1), fonte.value(1)});
    for (const QStringList& fonte : x.listas.Secao(QString(passo.lista) + "-fim"))
        x.gravador.Grava(passo.tabela, passo.modo, fonte);
}

void AtualizadoParaOEcontas(Execucao& x, const Passo&) {
    x.Sucesso("TABELA DE FONTE DE RECURSO FOI ATUALIZADA DE ACORDO COM O ECONTAS!");
}

constexpr Passo kPara[] = {
    Teste(So(2018), Contagem("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO ")),
    Teste(So(2020), Contagem("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 99999999")),
    Teste(So(2021), Contagem("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO = 10011111")),
    {So(2018), {}, Tabela::FonRo, Modo::Substitui, "fontes-2018", FontesDoPara2018},
    Acao(So(2018), AtualizadoParaOEcontas),
    {So(2020), {}, Tabela::FonRo, Modo::Substitui, "fontes-2020", FontesDoPara2020},
    {So(2021), {}, Tabela::FonRo, Modo::Substitui, "fontes-2021"},
};

constexpr Passo kPernambuco[] = {
    Teste({}, Contagem("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO ")),
    {{}, {}, Tabela::FonRo, Modo::Substitui, "fontes"},
};

void LimpaFontes(Execucao& x, const Passo&) {
    for (const Coluna coluna : {Coluna::FonIndUso, Coluna::FonGrupo, Coluna::FonCodigo})
        ApagaNaoUsados(x.conexao, coluna);
}

void RenumeraComDoisDigitos(Execucao& x, const Passo&) {
    RenumeraGrupos(x.conexao, {2}, x.gravador);
}

// Until group 088 has codes only the default ones are cleaned up. A refused delete leaves the codes as they are.
void LimpaVinculosDeMinas(Execucao& x, const Passo&) {
    try {
        ApagaVinculosNaoUsados(x.conexao,
                               x.Falta(Contagem("SELECT CAST(COUNT(VINCODIGO) AS INTEGER) Q FROM VINCODIGO WHERE "
                                                "VINGRUPO='088' ")));
    } catch (const db::DatabaseError&) {
    }
    ApagaGruposSemCodigo(x.conexao);
}

constexpr Passo kMinasGerais[] = {
    {Ate(2019), {}, Tabela::VinGrupo, Modo::Substitui, "vinculo-060"},
    Teste(Ate(2019), Contagem("SELECT CAST(COUNT(FONGRUPO) AS INTEGER) Q FROM FONGRUPO WHERE FONGRUPO='23' ")),
    Teste(So(2020), Contagem("SELECT CAST(COUNT(VINGRUPO) AS INTEGER) Q FROM VINGRUPO WHERE VINGRUPO='062' ")),
    Teste(Desde(2021), Contagem("SELECT CAST(COUNT(VINGRUPO) AS INTEGER) Q FROM VINGRUPO WHERE VINGRUPO='067' ")),
    Acao({}, LimpaFontes),
    {{}, {}, Tabela::FonIndUso, Modo::Substitui, "indicadores"},
    Acao({}, RenumeraComDoisDigitos),
    {{}, {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {{}, {}, Tabela::FonCodigo, Modo::Substitui, "codigos"},
    Acao({}, LimpaVinculosDeMinas),
    {Ate(2019), {}, Tabela::VinGrupo, Modo::Substitui, "vinculos-a"},
    {So(2020), {}, Tabela::VinGrupo, Modo::Substitui, "vinculos-b"},
    {Desde(2021), {}, Tabela::VinGrupo, Modo::Substitui, "vinculos-c"},
};

constexpr Passo kGoias[] = {
    {{}, {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {{}, {}, Tabela::FonCodigo, Modo::Substitui, "codigos"},
    {{}, {}, Tabela::VinGrupo, Modo::Substitui, "vinculos"},
};

// 2018: the accounts' sources put right, what nothing uses deleted, and the groups written without leading zeros.
void LimpaDoMaranhao(Execucao& x, const Passo&) {
    AcertaFontesDasContas(x.conexao);
    for (const Coluna coluna : {Coluna::FonGrupo, Coluna::FonCodigo, Coluna::FonRo})
        ApagaNaoUsados(x.conexao, coluna);
    RenumeraGrupos(x.conexao, {1, true}, x.gravador);
}

constexpr Passo kMaranhao[] = {
    Teste(So(2018), Contagem("SELECT CAST(COUNT(FONCODIGO) AS INTEGER) Q FROM FONCODIGO WHERE FONCODIGO='90'")),
    Teste(So(2019), Contagem("SELECT CAST(COUNT(FONCODIGO) AS INTEGER) Q FROM FONCODIGO WHERE FONCODIGO='35' AND "
                             "UPPER(FONCODIGODESC) LIKE '%CESSÃO ONEROSA DO BÔNUS DE ASSINATURA DO PRÉ-SAL%'  ")),
    Teste(So(2020),
          Contagem("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO WHERE FONRO=135000000 AND "
                   "UPPER(DESCRICAO) = 'CESSÃO ONEROSA DO BÔNUS DE ASSINATURA DO PRÉ-SAL'  AND (EXISTS(SELECT 1 "
                   "FROM FONCODIGO WHERE FONCODIGO = 35))")),
    Acao(So(2018), LimpaDoMaranhao),
    {Entre(2018, 2019), {}, Tabela::FonGrupo, Modo::Substitui, "grupos-2018"},
    {Desde(2020), {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {So(2018), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2018"},
    {So(2019), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2019"},
    {Desde(2020), {}, Tabela::FonCodigo, Modo::Substitui, "codigos"},
    {So(2018), {}, Tabela::FonRo, Modo::Substitui, "detalhes-2018"},
    {So(2019), {}, Tabela::FonRo, Modo::Substitui, "detalhes-2019"},
    {So(2020), {}, Tabela::FonRo, Modo::Substitui, "detalhes-2020"},
    {Desde(2021), {}, Tabela::FonRo, Modo::Substitui, "detalhes"},
};

// Before 2019 the groups are renumbered to three digits and then seeded as "1", "3" and "9", as the court's list has
// them.
void RenumeraComTresDigitosETipo(Execucao& x, const Passo&) {
    RenumeraGrupos(x.conexao, {3, true}, x.gravador);
}

constexpr Passo kMatoGrosso[] = {
    Teste(Ate(2018), Contagem("SELECT CAST(COUNT(FONRO) AS INTEGER) Q FROM FONRO  ")),
    Teste(So(2019), {"SELECT * FROM FONRO WHERE FONRO = '021000' AND UPPER(DESCRICAO) = 'ATENÇÃO ESPECIALIZADA'"}),
    Teste(So(2020), {"SELECT * FROM FONCODIGO WHERE FONCODIGO = '37'  AND UPPER(FONCODIGODESC) = 'TRANSFERÊNCIAS DA "
                     "UNIÃO REFERENTE À CESSÃO ONEROSA - PRÉ-SAL - LEI N. 13.885/2019'"}),
    Acao(Ate(2018), LimpaFontes),
    {Ate(2015), {}, Tabela::FonIndUso, Modo::Substitui, "indicadores-2015"},
    {Entre(2016, 2018), {}, Tabela::FonIndUso, Modo::Substitui, "indicadores-2018"},
    {Entre(2019, 2020), {}, Tabela::FonIndUso, Modo::Substitui, "indicadores"},
    Acao(Ate(2018), RenumeraComTresDigitosETipo),
    {Ate(2018), {}, Tabela::FonGrupo, Modo::Substitui, "grupos-2018"},
    {Entre(2019, 2020), {}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {Ate(2015), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2015"},
    {Entre(2016, 2018), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2018"},
    {So(2019), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2019"},
    {So(2020), {}, Tabela::FonCodigo, Modo::Substitui, "codigos-2020"},
    {Ate(2018), {}, Tabela::FonRo, Modo::Substitui, "detalhes-2018"},
    {So(2019), {}, Tabela::FonRo, Modo::Substitui, "detalhes-2019"},
    {So(2020), {}, Tabela::FonRo, Modo::Substitui, "detalhes-2020"},
};

// Mato Grosso do Sul: groups, codes and link groups, each part while its own marker is missing. The main list's
// marker compares an upper-cased description, which the engine's UPPER folds with its accents under WIN1252.
constexpr Passo kMatoGrossoDoSul[] = {
    {Desde(2019), {"SELECT 1 FROM FONGRUPO WHERE FONGRUPO IN (1, 2)"}, Tabela::FonGrupo, Modo::Substitui, "grupos"},
    {Desde(2019),
     {"SELECT 1 FROM FONCODIGO WHERE  FONCODIGO = '54' AND  UPPER(FONCODIGODESC) = "
      "'TRANSFERÊNCIAS FUNDO A FUNDO DE RECURSOS DO SUS PROVENIENTES DOS GOVERNOS MUNICIPAIS'"},
     Tabela::FonCodigo,
     Modo::Substitui,
     "codigos"},
    {So(2020),
     {"SELECT 1 FROM FONCODIGO WHERE FONCODIGO IN ('07', '65', '68')", 3},
     Tabela::FonCodigo,
     Modo::Substitui,
     "codigos-2020"},
    {So(2021),
     {"SELECT 1 FROM FONCODIGO WHERE (FONCODIGO = '18') AND "
      "(FONCODIGODESC = 'Transferências do FUNDEB - Impostos 70%') "},
     Tabela::FonCodigo,
     Modo::Substitui,
     "codigos-2021"},
    {Ate(2020),
     {"SELECT 1 FROM VINGRUPO WHERE VINGRUPO IN ('038', '075', '076') ", 3},
     Tabela::VinGrupo,
     Modo::Substitui,
     "vinculos-a"},
    {So(2020),
     {"SELECT 1 FROM VINGRUPO WHERE  VINGRUPO IN ('083', '084', '085', '086', '087', '111', '121', '211', '212', "
      "'310', '311', '312', '331', '332', '333', '334', '335', '336', '337', '338', '339') ",
      21},
     Tabela::VinGrupo,
     Modo::Substitui,
     "vinculos-b"},
    {Desde(2021),
     {"SELECT 1 FROM VINGRUPO WHERE (VINGRUPO = '036') AND "
      "(VINGRUPONOME = 'Remuneração de Depósit Banc - FUNDEB 70%') "},
     Tabela::VinGrupo,
     Modo::Substitui,
     "vinculos-c"},
};

} // namespace

std::span<const Bloco> Blocos() {
    // clang-format off
    static const Bloco kBlocos[] = {
        {nullptr, Desde(2019), "nacional.tsv", {}, nullptr, ListaNacional},
        {"CE", Desde(2019), "ce.tsv", kCeara, nullptr},
        {"RN", Desde(2019), "rn.tsv", kRioGrandeDoNorte, nullptr},
        {"RR", Desde(2018), "rr.tsv", kRoraima, nullptr},
        {"PB", Desde(2018), "pb.tsv", kParaiba, nullptr},
        {"PI", {}, "pi.tsv", kPiaui,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES %1! \r\rERRO:"},
        {"SE", Desde(2020), "se.tsv", kSergipe,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES %1! \r\rERRO:"},
        {"BA", Desde(2020), "ba.tsv", kBahia, nullptr},
        {"SP", Desde(2021), "sp.tsv", kSaoPaulo,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de acordo com o "
         "AUDESP %1! \r\rERRO:"},
        {"PA", Entre(2018, 2021), "pa.tsv", kPara,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o ECONTAS ! \r\rERRO:"},
        {"PE", Desde(2021), "pe.tsv", kPernambuco,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com o SAGRES ! \r\rERRO:"},
        {"MG", {}, "mg.tsv", kMinasGerais,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO e CODIGO DE APLICAÇÃO de acordo com o "
         "SICOM! \r\rERRO:"},
        {"GO", Desde(2021), "go.tsv", kGoias, nullptr},
        {"MA", Desde(2018), "ma.tsv", kMaranhao,
         "Ocorreram problemas na atualização da tabela de FONTE DE RECURSO de acordo com a tabela do TCE-MA em "
         "conformidade com PORTARIA Nº 1107, DE 05 DE SETEMBRO DE 2018!\r\rERRO:"},
        {"MT", Ate(2020), "mt.tsv", kMatoGrosso,
         "Ocorreram problemas na atualização das tabelas de FONTE E DESTINAÇÃO DE RECURSOS conforme a tabela do "
         "APLIC.\rErro: "},
        {"MS", Desde(2019), "ms.tsv", kMatoGrossoDoSul,
         "Ocorreram problemas na atualização das tabelas de FONTE/DESTINAÇÃO DE RECURSOS de acordo com a tabela "
         "disponibilizada pelo SICOM.\rErro: "},
    };
    // clang-format on
    return kBlocos;
}

} // namespace verification::fontes
