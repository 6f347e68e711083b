// Annex 13 as printed: the budget's revenue by economic category and origin against its expense by category and group.
#include "core/dm.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"
#include "op_fr/impressos/receita_e_despesa.h"
#include "op_fr/orcamento/orcamento.h"
#include "platform/db/connection.h"

namespace op_fr {
namespace {

struct Linha13 {
    QString codigo;
    QString nome;
    std::optional<Currency> valor;
};

// The origins of current (first digit 1) or capital revenue (2), by code.
std::vector<Linha13> Origens(const Receitas& receitas, bool correntes) {
    static const QStringList kDeducoesCorrentes{"91", "92", "93", "96", "98", "97", "95"};
    std::vector<Linha13> linhas;
    for (const auto& [codigo, natureza] : receitas.receita.naturezas) {
        if (!receitas.Origem(codigo))
            continue;
        const bool corrente = codigo[0] == '1' || codigo[0] == '7' || kDeducoesCorrentes.contains(codigo.left(2)) ||
                              codigo.startsWith("9910");
        if (correntes && corrente)
            linhas.push_back({codigo, natureza.nome, receitas.Soma(codigo.left(2))});
        else if (correntes && codigo.startsWith("99") && receitas.Soma("9910"))
            linhas.push_back({codigo, natureza.nome, receitas.Soma("9910")});
        else if (!correntes && codigo[0] == '2')
            linhas.push_back({codigo, natureza.nome, receitas.Soma(codigo.left(2))});
    }
    return linhas;
}

Currency Soma(const std::vector<Linha13>& linhas) {
    return Sum(linhas, [](const Linha13& linha) { return linha.valor.value_or(Currency()); });
}

Table TabelaDeReceita(const char* primeira, const std::vector<Linha13>& linhas) {
    Table tabela({{primeira}, {"CODRE"}, {"NOMRE"}, {"CREDI", FieldType::Money}});
    for (const Linha13& linha : linhas)
        tabela.AppendValues({QString(), linha.codigo, linha.nome, linha.valor ? Value(*linha.valor) : Value()});
    return tabela;
}

struct Categorias {
    Table resumoDaReceita{{{"GRUPO", FieldType::Integer},
                           {"ORDEM", FieldType::Integer},
                           {"CODRE"},
                           {"NOMRE"},
                           {"CREDI", FieldType::Money}}};
    std::vector<Linha13> resumoDaDespesa;
    std::vector<Linha13> correntes;
    std::vector<Linha13> deCapital;
    Currency receitaCorrente; // A
    Currency despesaCorrente; // B
    Currency reserva;         // ST
    Currency reservaDoRpps;   // STRPPS
};

constexpr int kRegimeProprio = 8;

Categorias ApuraCategorias(TDM& dm, const Orcamento& orcamento) {
    const Receitas receitas(dm, orcamento.receita);
    Categorias c;
    static const QMap<QChar, int> kOrdem{{'1', 1}, {'7', 2}, {'9', 3}, {'2', 4}, {'8', 5}};
    for (const auto& [codigo, natureza] : orcamento.receita.naturezas) {
        if (codigo.mid(1, 3) != "000" || !kOrdem.contains(codigo[0]))
            continue;
        if (const std::optional<Currency> soma = receitas.Soma(codigo.left(1)))
            c.resumoDaReceita.AppendValues({1, kOrdem[codigo[0]], codigo,
                                            codigo.startsWith('9') ? "DEDUÇÕES DA RECEITA CORRENTE" : natureza.nome,
                                            *soma});
        if (QString("179").contains(codigo[0]) && !codigo.startsWith("99"))
            c.receitaCorrente += receitas.Soma(codigo.left(1), false).value_or(Currency());
    }
    for (const auto& [codigo, natureza] : orcamento.receita.naturezas) {
        if (receitas.DeAnosAnteriores(codigo))
            if (const std::optional<Currency> soma = receitas.Soma(codigo, false))
                c.resumoDaReceita.AppendValues({1, 6, codigo, "RECURSOS ARRECADADOS EM EXERCÍCIOS ANTERIORES", *soma});
    }
    c.resumoDaReceita.Sort({{"GRUPO"}, {"ORDEM"}});
    c.correntes = Origens(receitas, true);
    c.deCapital = Origens(receitas, false);

    QMap<int, int> tipos;
    for (const db::Row& row : dm.Conexao().Query("SELECT EMPRESA, TIPO FROM TABEMPRESA"))
        tipos[row.Int("EMPRESA")] = row.Int("TIPO");
    const QMap<QString, QString> nomes = [&] {
        QMap<QString, QString> n;
        for (const db::Row& row : dm.Conexao().Query("SELECT CATEGORIA, NOME FROM TABCATEGORIA"))
            n[row.Text("CATEGORIA")] = row.Text("NOME");
        return n;
    }();
    std::map<QString, Currency> porCategoria;
    for (const Dotacao& d : orcamento.despesa.dotacoes) {
        const QString& categoria = d.natureza.categoria;
        if (categoria.isEmpty())
            continue;
        porCategoria[categoria] += d.valor;
        if (categoria.startsWith('3'))
            c.despesaCorrente += d.valor;
        // Every entity's own reserve counts, the pension fund's apart.
        const bool doRegimeProprio = tipos.value(d.empresa) == kRegimeProprio;
        if (categoria.startsWith('7') || (categoria.startsWith('9') && doRegimeProprio))
            c.reservaDoRpps += d.valor;
        else if (categoria.startsWith('9'))
            c.reserva += d.valor;
    }
    for (const auto& [categoria, valor] : porCategoria)
        c.resumoDaDespesa.push_back({categoria, nomes.value(categoria), valor});
    return c;
}

// The groups of one expense category, under its name; with the modality, as they are stored.
Table GruposDaCategoria(TDM& dm, const DespesaFixada& despesa, const QString& categoria, bool comModalidade) {
    std::map<std::pair<QString, QString>, Currency> grupos;
    for (const Dotacao& d : despesa.dotacoes) {
        if (d.natureza.categoria.startsWith(categoria))
            grupos[{d.natureza.grupo, comModalidade ? d.natureza.modalidade : QString()}] += d.valor;
    }
    Table tabela({{"CATEGORIA"}, {"GRUPO"}, {"NOME"}, {"DEBIT", FieldType::Money}});
    if (comModalidade)
        tabela.AddField({"MODALIDADE"});
    if (grupos.empty())
        return tabela;
    QString nome;
    for (const db::Row& row :
         dm.Conexao().Query("SELECT NOME FROM TABCATEGORIA WHERE CATEGORIA = :c", {{"c", categoria}}))
        nome = row.Text("NOME").toUpper();
    Row& titulo = tabela.Append({{"CATEGORIA", categoria}, {"GRUPO", "0"}, {"NOME", nome}, {"DEBIT", Currency()}});
    if (comModalidade)
        titulo.Set("MODALIDADE", "00");
    for (const auto& [chave, valor] : grupos) {
        Row& linha = tabela.Append({{"CATEGORIA", categoria},
                                    {"GRUPO", chave.first},
                                    {"NOME", despesa.grupos.value(chave.first)},
                                    {"DEBIT", valor}});
        if (comModalidade)
            linha.Set("MODALIDADE", chave.second);
    }
    return tabela;
}

void Subtotal(Lado& lado, const QString& nome, Currency valor) {
    lado.Titulo(nome, valor);
}

void SeHouver(Lado& lado, const QString& nome, Currency valor) {
    if (valor.IsPositive())
        lado.Titulo(nome, valor);
}

// What the two sides settle between them: the result of the current budget and the totals of their summaries.
struct Saldos {
    Currency superavit;
    Currency deficit;
    Currency receitaTotal;
    Currency despesaTotal;
};

Saldos ApuraSaldos(const Categorias& c) {
    return {.superavit = std::max(c.receitaCorrente - c.despesaCorrente, Currency()),
            .deficit = std::max(c.despesaCorrente - c.receitaCorrente, Currency()),
            .receitaTotal = Sum(c.resumoDaReceita, [](const Row& r) { return r.Money("CREDI"); }),
            .despesaTotal = Soma(c.resumoDaDespesa)};
}

Table LadoDaReceita(const Categorias& c, const Saldos& saldos) {
    const auto& [superavit, deficit, receitaTotal, despesaTotal] = saldos;
    Lado receita;
    // A heading stands over origins only; that of current revenue shows only when their total is nothing.
    const Currency correntes = Soma(c.correntes);
    if (!c.correntes.empty() && correntes.IsZero())
        receita.Titulo("RECEITAS CORRENTES");
    for (const Linha13& linha : c.correntes)
        receita.Linha(linha.nome, linha.valor.value_or(Currency()));
    Subtotal(receita, "SUB TOTAL", correntes);
    SeHouver(receita, "DEFICIT DO ORCAMENTO CORRENTE", deficit);
    Subtotal(receita, "TOTAL", correntes + deficit);
    SeHouver(receita, "SUPERAVIT DO ORCAMENTO CORRENTE", superavit);
    receita.Vazia();
    if (!c.deCapital.empty())
        receita.Titulo("RECEITAS DE CAPITAL");
    for (const Linha13& linha : c.deCapital)
        receita.Linha(linha.nome, linha.valor.value_or(Currency()));
    Subtotal(receita, "SUB TOTAL", Soma(c.deCapital));
    Subtotal(receita, "TOTAL", Soma(c.deCapital) + superavit);
    receita.Vazia();
    receita.Titulo("R E S U M O");
    for (const Row& linha : c.resumoDaReceita)
        receita.Linha(linha.Text("NOMRE"), linha.Money("CREDI"));
    // The transfer that balances the two summaries is a group of its own, under its own total.
    Subtotal(receita, "TOTAL DE RECEITAS", receitaTotal);
    if (receitaTotal < despesaTotal) {
        receita.Linha("DEFICIT (REPASSE A RECEBER)", despesaTotal - receitaTotal);
        Subtotal(receita, "TOTAL DE RECEITAS", despesaTotal - receitaTotal);
    }
    Subtotal(receita, "TOTAL", std::max(receitaTotal, despesaTotal));
    return std::move(receita).Linhas();
}

Table LadoDaDespesa(TDM& dm, const DespesaFixada& fixada, const Categorias& c, const Saldos& saldos) {
    const auto& [superavit, deficit, receitaTotal, despesaTotal] = saldos;
    Lado despesa;
    const Table correntesDaDespesa = GruposDaCategoria(dm, fixada, "3", false);
    const Table deCapitalDaDespesa = GruposDaCategoria(dm, fixada, "4", false);
    const auto grupos = [&](const Table& tabela) {
        for (const Row& linha : tabela)
            despesa.Linha(linha.Text("NOME"), linha.Money("DEBIT"));
        return Sum(tabela, [](const Row& r) { return r.Money("DEBIT"); });
    };
    const Currency subCorrente = grupos(correntesDaDespesa);
    Subtotal(despesa, "SUB TOTAL", subCorrente);
    SeHouver(despesa, "SUPERAVIT DO ORCAMENTO CORRENTE", superavit);
    Subtotal(despesa, "TOTAL", subCorrente + superavit);
    SeHouver(despesa, "DEFICIT DO ORCAMENTO CORRENTE", deficit);
    despesa.Vazia();
    const Currency subCapital = grupos(deCapitalDaDespesa);
    Subtotal(despesa, "SUB TOTAL", subCapital);
    SeHouver(despesa, "RESERVA DO RPPS", c.reservaDoRpps);
    SeHouver(despesa, "RESERVA DE CONTINGENCIA", c.reserva);
    Subtotal(despesa, "TOTAL", subCapital + std::max(c.reserva, Currency()) + std::max(c.reservaDoRpps, Currency()));
    despesa.Vazia();
    despesa.Titulo("R E S U M O");
    for (const Linha13& linha : c.resumoDaDespesa)
        despesa.Linha(linha.nome, *linha.valor);
    Subtotal(despesa, "TOTAL DE DESPESA", despesaTotal);
    if (receitaTotal > despesaTotal) {
        despesa.Linha("SUPERAVIT (REPASSE A CONCEDER)", receitaTotal - despesaTotal);
        Subtotal(despesa, "TOTAL DE DESPESA", receitaTotal - despesaTotal);
    }
    Subtotal(despesa, "TOTAL", std::max(receitaTotal, despesaTotal));
    return std::move(despesa).Linhas();
}

// Stores four of its tables in the document store, which nothing in this system reads back.
void PreencheCategorias(Relatorio& relatorio, TDM& dm, const Orcamento& orcamento) {
    const Categorias c = ApuraCategorias(dm, orcamento);
    GuardaCopia(dm, c.resumoDaReceita, "OP_ANEXO_13_R3.XML");
    GuardaCopia(dm, TabelaDeReceita("REC", c.deCapital), "OP_ANEXO_13_R2.XML");
    GuardaCopia(dm, GruposDaCategoria(dm, orcamento.despesa, "3", true), "OP_ANEXO_13_D1.XML");
    GuardaCopia(dm, GruposDaCategoria(dm, orcamento.despesa, "4", true), "OP_ANEXO_13_D2.XML");

    const Saldos saldos = ApuraSaldos(c);
    relatorio.Add("Receita", LadoDaReceita(c, saldos));
    relatorio.Add("Despesa", LadoDaDespesa(dm, orcamento.despesa, c, saldos));
    relatorio.Set({{"ST", c.reserva}, {"STRPPS", c.reservaDoRpps}, {"SC", saldos.superavit}, {"DC", saldos.deficit}});
}

void PublicaCategorias(TDM& dm, const Relatorio& relatorio) {
    SALVA_WEB(dm, "LOA_ANX13", "Quadro 13 - Receita e Despesa Segundo as Categorias Econômicas", relatorio,
              "Anexos até Modalidade");
}

} // namespace

void ImprimeReceitaEDespesaPorCategoria(TDM& dm, int empresa) {
    std::optional<Relatorio> relatorio =
        AbreRelatorio({dm, dm.Exercicio(), empresa, SemAssinatura::NaoImprime, "FrmAnexo1"}, "categorias_economicas");
    if (!relatorio)
        return;
    PreencheCategorias(*relatorio, dm, Orcamento::Carrega(dm.Conexao()));
    relatorio->Set({{"Entidade", ""}, {"TipoC", "Anexo 01"}});
    ImprimirRelatorioPadrao(dm, *relatorio);
    PublicaCategorias(dm, *relatorio);
}

void ImprimeReceitaEDespesaPorCategoria(TDM& dm, const Recorte& recorte, bool comoQuadro13) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, "FrmAnexo1", "categorias_economicas");
    PreencheCategorias(relatorio, dm, Orcamento::Carrega(dm.Conexao(), recorte.previsoes, recorte.dotacoes));
    relatorio.Set({{"Entidade", recorte.entidade}, {"TipoC", comoQuadro13 ? "Quadro 13" : "Anexo 01"}});
    ImprimirRelatorioPadrao(dm, relatorio);
    if (recorte.consolidado)
        PublicaCategorias(dm, relatorio);
}

void GuardaReceitaEDespesaPorCategoria(TDM& dm, const Recorte& recorte) {
    Relatorio relatorio = AbreRelatorio(dm, recorte, {}, "categorias_economicas");
    PreencheCategorias(relatorio, dm, Orcamento::Carrega(dm.Conexao(), recorte.previsoes, recorte.dotacoes));
}

} // namespace op_fr
