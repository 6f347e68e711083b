#include "fiscal_reports/rgf1/trajetoria.h"

#include "platform/db/connection.h"
#include "platform/db/statement.h"
#include "platform/db/transaction.h"

namespace fiscal_reports::rgf1 {
namespace {

constexpr auto kColunas = "QUAD, ANO, ENTIDADE, PRAZO, DTP_M, DTP_E, EXED, RM, DTP_L, DTP_2, RR, DTP_3, PIB, "
                          "LAYOUT_STN, SEMESTRAL";

PeriodoDaTrajetoria Le(const db::Row& row) {
    return {.quad = row.Int("QUAD"),
            .ano = row.Int("ANO"),
            .entidade = row.Text("ENTIDADE"),
            .prazo = row.Text("PRAZO"),
            .dtpM = row.Text("DTP_M"),
            .dtpE = row.Text("DTP_E"),
            .exed = row.Text("EXED"),
            .rm = row.Text("RM"),
            .dtpL = row.Text("DTP_L"),
            .dtp2 = row.Text("DTP_2"),
            .rr = row.Text("RR"),
            .dtp3 = row.Text("DTP_3"),
            .pib = row.Text("PIB"),
            .layout = row.Text("LAYOUT_STN"),
            .semestral = row.Text("SEMESTRAL")};
}

std::vector<Value> Valores(const PeriodoDaTrajetoria& p) {
    const auto texto = [](const QString& valor) { return valor.isEmpty() ? Value() : Value(valor); };
    return {p.quad,        p.ano,         texto(p.entidade), texto(p.prazo),  texto(p.dtpM),
            texto(p.dtpE), texto(p.exed), texto(p.rm),       texto(p.dtpL),   texto(p.dtp2),
            texto(p.rr),   texto(p.dtp3), texto(p.pib),      texto(p.layout), texto(p.semestral)};
}

void Insere(db::Connection& conexao, const PeriodoDaTrajetoria& periodo) {
    db::Statement insere(conexao, QString("INSERT INTO ANEXO_RGF_01_TRAJETORIA (%1) VALUES (?, ?, ?, ?, ?, ?, ?, ?, "
                                          "?, ?, ?, ?, ?, ?, ?)")
                                      .arg(kColunas));
    insere.Execute(Valores(periodo));
}

db::Sql DaChave(const PeriodoDaTrajetoria& periodo) {
    return db::Sql(
        " WHERE QUAD = :quad AND ANO = :ano AND ENTIDADE = :entidade AND LAYOUT_STN = :layout",
        {{"quad", periodo.quad}, {"ano", periodo.ano}, {"entidade", periodo.entidade}, {"layout", periodo.layout}});
}

void Substitui(db::Connection& conexao, const PeriodoDaTrajetoria& antigo, const PeriodoDaTrajetoria& novo) {
    conexao.Execute(db::Sql("DELETE FROM ANEXO_RGF_01_TRAJETORIA") + DaChave(antigo));
    Insere(conexao, novo);
}

// Each period recorded by the previous year's database replaces the exercise's record of it whole, blanks included.
void CopiaDoAnoAnterior(db::Connection& conexao, db::Connection& anterior) {
    const std::vector<PeriodoDaTrajetoria> copiados =
        anterior.Load(QString("SELECT %1 FROM ANEXO_RGF_01_TRAJETORIA").arg(kColunas), {}, Le);
    if (copiados.empty())
        return;
    const std::vector<PeriodoDaTrajetoria> gravados =
        conexao.Load(QString("SELECT %1 FROM ANEXO_RGF_01_TRAJETORIA").arg(kColunas), {}, Le);
    db::Transaction transacao(conexao);
    for (const PeriodoDaTrajetoria& copiado : copiados) {
        const auto gravado = std::ranges::find_if(gravados, [&](const PeriodoDaTrajetoria& p) {
            return p.quad == copiado.quad && p.ano == copiado.ano && p.entidade == copiado.entidade &&
                   p.layout == copiado.layout;
        });
        if (gravado == gravados.end())
            Insere(conexao, copiado);
        else
            Substitui(conexao, *gravado, copiado);
    }
    transacao.Commit();
}

PeriodoDaTrajetoria Recalcula(PeriodoDaTrajetoria periodo, int p, const ContextoDaTrajetoria& contexto) {
    const Currency excesso = contexto.percentual - contexto.maximo;
    periodo.quad = p;
    periodo.ano = contexto.ano;
    periodo.entidade = contexto.entidade;
    periodo.prazo = PrazoDaTrajetoria(p, contexto.pib, contexto.ano);
    periodo.dtpE = TextoDoPercentual(contexto.percentual);
    periodo.dtpM = TextoDoPercentual(contexto.maximo);
    periodo.exed = TextoDoPercentual(excesso.Rounded());
    periodo.rm = TextoDoPercentual(excesso.MulDiv(1, 3, 2));
    periodo.dtpL = TextoDoPercentual((contexto.percentual * 3 - excesso).MulDiv(1, 3, 2));
    periodo.pib = contexto.pib;
    periodo.layout = contexto.layout;
    periodo.semestral = contexto.semestral ? "S" : "N";
    return periodo;
}

} // namespace

QString TextoDoPercentual(Currency percentual) {
    const qint64 centesimos = percentual.ToScaled(2);
    const qint64 absoluto = centesimos < 0 ? -centesimos : centesimos;
    QString texto = QString::number(absoluto / 100);
    if (const qint64 fracao = absoluto % 100; fracao != 0) {
        QString decimais = QString("%1").arg(fracao, 2, 10, QChar(u'0'));
        if (decimais.endsWith(u'0'))
            decimais.chop(1);
        texto += "," + decimais;
    }
    return ((centesimos < 0 ? "-" : "") + texto + "%").left(6);
}

QString PrazoDaTrajetoria(int periodo, const QString& pib, int ano) {
    const QString proximo = QString::number(ano + 1);
    const QString este = QString::number(ano);
    const bool dobrado = pib.trimmed() == u"S";
    if (!dobrado && !pib.trimmed().isEmpty() && pib.trimmed() != u"N")
        return {};
    switch (periodo) {
    case 1: return dobrado ? "3" + este + "/1" + proximo : "2" + este + "/3" + este;
    case 2: return dobrado ? "1" + proximo + "/2" + proximo : "3" + este + "/1" + proximo;
    case 3: return dobrado ? "2" + proximo + "/3" + proximo : "1" + proximo + "/2" + proximo;
    default: return {};
    }
}

std::optional<std::pair<int, int>> Prazo(const QString& prazo, int qual) {
    const QStringList partes = prazo.trimmed().split(u'/');
    if (partes.size() != 2 || qual < 1 || qual > 2)
        return std::nullopt;
    const QString& parte = partes[qual - 1];
    bool periodoOk = false;
    bool anoOk = false;
    const int periodo = parte.left(1).toInt(&periodoOk);
    const int ano = parte.mid(1).toInt(&anoOk);
    if (parte.size() != 5 || !periodoOk || !anoOk || periodo < 1 || periodo > 3)
        return std::nullopt;
    return std::pair(periodo, ano);
}

int PeriodosImpressos(const PeriodoDaTrajetoria& r, const ContextoDaTrajetoria& c) {
    const double tamanho = c.semestral ? 6.0 : 4.0;
    const double p = c.mes / tamanho;
    const auto [p1, y1] = Prazo(r.prazo, 1).value_or(std::pair(0, 0));
    const auto [p2, y2] = Prazo(r.prazo, 2).value_or(std::pair(0, 0));
    const bool noRegime = c.semestral ? (r.quad == p + 1 && r.quad != 2) : r.quad == p;
    if (noRegime && r.ano == c.ano)
        return 1;
    if (r.quad <= p && c.ano < y1)
        return 1;
    if (r.quad <= p && p1 > p && r.ano == c.ano && !(c.semestral && std::round(p * 100) / 100 == 1.33))
        return 1;
    // The court's table also lists p1 > P with y1 = Ano < R.ANO, which the rows' years never allow.
    if (p1 > 0 && c.mes == p1 * 4 && y1 == c.ano)
        return 2;
    if (p1 > 0 && p1 * 4 <= c.mes && c.mes < p2 * 4 && y1 == c.ano && y2 == c.ano)
        return 2;
    if (p2 > 0 && p2 * 4 == c.mes && y2 == c.ano)
        return 3;
    return 0;
}

std::optional<PeriodoDaTrajetoria> UltimoPeriodo(db::Connection& conexao, const ContextoDaTrajetoria& contexto) {
    for (const db::Row& row : conexao.Query(
             QString("SELECT FIRST 1 %1 FROM ANEXO_RGF_01_TRAJETORIA WHERE (ANO = :ano OR ANO = :anterior) AND "
                     "ENTIDADE = :entidade AND LAYOUT_STN = :layout ORDER BY ANO DESC, QUAD DESC")
                 .arg(kColunas),
             {{"ano", contexto.ano},
              {"anterior", contexto.ano - 1},
              {"entidade", contexto.entidade},
              {"layout", contexto.layout}}))
        return Le(row);
    return std::nullopt;
}

void AtualizaTrajetoria(db::Connection& conexao, db::Connection* anterior, const ContextoDaTrajetoria& contexto) {
    if (anterior)
        CopiaDoAnoAnterior(conexao, *anterior);
    const bool fimDePeriodo =
        contexto.mes == 4 || contexto.mes == 8 || contexto.mes == 12 || (contexto.mes == 6 && contexto.semestral);
    if (!fimDePeriodo)
        return;
    const int p = contexto.mes == 8 ? 2 : contexto.mes == 12 ? 3 : 1;
    const Currency& percentual = contexto.percentual;
    const std::optional<PeriodoDaTrajetoria> r = UltimoPeriodo(conexao, contexto);

    db::Transaction transacao(conexao);
    if (!r) {
        if (percentual > contexto.maximo)
            Insere(conexao, Recalcula({}, p, contexto));
        transacao.Commit();
        return;
    }
    bool recalcula = r->quad >= p && r->ano == contexto.ano;
    if (!recalcula && r->semestral == (contexto.semestral ? u"S" : u"N")) {
        PeriodoDaTrajetoria registrado = *r;
        if (Prazo(r->prazo, 1) == std::pair(p, contexto.ano)) {
            registrado.dtp2 = TextoDoPercentual(percentual);
            // Rounded as the excess is, so that 54,01 - 54 reads 0,01 and not a cut "0,0099".
            registrado.rr = TextoDoPercentual((percentual - contexto.maximo).Rounded());
            Substitui(conexao, *r, registrado);
        } else if (Prazo(r->prazo, 2) == std::pair(p, contexto.ano)) {
            registrado.dtp3 = TextoDoPercentual(percentual);
            Substitui(conexao, *r, registrado);
        }
    } else if (percentual < contexto.maximo) {
        // Back under the limit: the period's own row goes; a later period's is not rewritten with a negative excess.
        if (r->quad == p)
            conexao.Execute(db::Sql("DELETE FROM ANEXO_RGF_01_TRAJETORIA") + DaChave(*r));
    } else {
        Substitui(conexao, *r, Recalcula(*r, p, contexto));
    }
    transacao.Commit();
}

} // namespace fiscal_reports::rgf1
