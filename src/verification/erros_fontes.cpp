// The source attribute error list. First it fills what extra-budget sheets lack from the sheets linked to them (and,
// for RO or when CONTAS/HABIL_FONRO asks, the source detail in whichever direction it is missing); then it lists, per
// attribute, the sheets where it is empty, the sheets that differ from their extra sheet, and from 2019 those without
// a national-treasury source.
#include "platform/db/connection.h"
#include "verification/verificacoes_cadastro.h"

namespace verification {
namespace {

const QString kCRLF = "\r\n";

enum class Quando { Sempre, RO, ROouFonro, SP, Desde2019 };

enum class Linha {
    Ficha, // "Ficha n.º … --- Entidade: …"
    Extra,
    Conta,
};

struct Lista {
    Quando quando;
    QString sql;
    QStringList cabecalho;
    Linha linha = Linha::Ficha;
};

// A check of revenue and expense sheets alike: which sheets, and what the heading says of them.
struct ListaDeFichas {
    Quando quando;
    const char* condicao;
    const char* estao;
    bool todas = false; // else only the budget sheets and those numbered 9000 or above
};

constexpr ListaDeFichas kVazias[] = {
    {Quando::Sempre, "A.FONINDUSO IS NULL", "com a fonte iduso vazio !!!"},
    {Quando::Sempre, "(TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL)", "com a fonte grupo vazio !!!"},
    {Quando::Sempre, "(TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL)", "com a fonte código vazio !!!"},
};

constexpr ListaDeFichas kSemDetalhe[] = {
    {Quando::RO, "A.FONRO IS NULL", "com a fonte detalhada vazia !!!"},
    {Quando::Sempre, "(TRIM(A.VINGRUPO) = '' OR A.VINGRUPO IS NULL)", "com a vínculo grupo vazio !!!"},
    {Quando::Sempre, "(TRIM(A.VINCODIGO) = '' OR A.VINCODIGO IS NULL)", "com a vínculo código vazio !!!"},
    {Quando::SP, "(TRIM(A.VINGRUPO) = '001' AND TRIM(A.VINCODIGO) = '001')",
     "com a vínculo 001 001. Este vínculo é inválido para o AUDESP !!!", true},
};

// `tabela` is RECDIS or DESDIS, `de` "receita" or "despesa".
std::vector<Lista> DasFichas(std::span<const ListaDeFichas> listas, const char* tabela, const char* de) {
    std::vector<Lista> feitas;
    for (const ListaDeFichas& lista : listas) {
        const QString faixa = lista.todas ? "" : " AND (A.EXTRA = 'N' OR A.FICHA >= 9000)";
        feitas.push_back({lista.quando,
                          QString("SELECT A.EMPRESA, A.FICHA FROM %1 A WHERE %2%3 ORDER BY A.FICHA, A.EMPRESA")
                              .arg(tabela, lista.condicao, faixa),
                          {QString("As seguintes fichas de %1 estão %2").arg(de, lista.estao)}});
    }
    return feitas;
}

// clang-format off
const Lista kSemFonteStn[] = {
    {Quando::Desde2019, "SELECT A.EMPRESA, A.EXTRA FROM EXTRA A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) AND (SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) ORDER BY A.EXTRA, A.EMPRESA",
        {"As seguintes Fichas Extras estão com a Fonte STN vazia!!! "}, Linha::Extra},
    // Every revenue sheet, as the suite has always listed them under this heading.
    {Quando::Desde2019, "SELECT A.EMPRESA, A.FICHA FROM RECDIS A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) ORDER BY A.FICHA, A.EMPRESA",
        {"As seguintes Fichas Extras de Receitas estão com a Fonte STN vazia!!! "}},
    {Quando::Desde2019, "SELECT A.EMPRESA, A.FICHA FROM DESDIS A WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) AND (A.EXTRA = 'S' AND SUBSTRING(A.BALCO FROM 1 FOR 4) NOT IN ('3211')) ORDER BY A.FICHA, A.EMPRESA",
        {"As seguintes Fichas Extras de Despesas estão com a Fonte STN vazia!!! "}},
    {Quando::Desde2019, "SELECT DISTINCT B.EMPRESA, A.CONTA FROM DESCON_DETALHE A INNER JOIN DESCON B ON B.CONTA = A.CONTA WHERE (TRIM(A.FONTE_STN) = '' OR A.FONTE_STN IS NULL) ORDER BY A.CONTA, B.EMPRESA",
        {"Detalhamentos de Contas Bancárias estão com a Fonte STN vazia!!! ",
         "Solução: Informe a Fonte STN para o Detalhamento da Conta através do cadastro de Conta Bancária."},
        Linha::Conta},
};
// clang-format on

// The sheets linked to an extra sheet: revenue or expense ones.
struct Vinculadas {
    const char* tabela;
    const char* prefixo; // of the linked sheet's columns
};

constexpr Vinculadas kDaReceita{"RECDIS", "REC_"};
constexpr Vinculadas kDaDespesa{"DESDIS", "DES_"};

// Revenue sheets, then expense ones. The advice names the expense screens, so revenue sheets carry none.
struct Lado {
    Vinculadas vinculadas;
    const char* de;
    const char* rotulo;
    bool aconselha;
};

constexpr Lado kLados[] = {
    {kDaReceita, "receita", "Ficha Rec. n.º ", false},
    {kDaDespesa, "despesa", "Ficha Desp. n.º ", true},
};

constexpr const char* kAtributosPreenchidos[] = {"FONINDUSO", "FONGRUPO", "FONCODIGO", "FONRO"};

// What an extra sheet lacks, copied from the sheets linked to it. Returns whether any extra sheet lacked something
// that a linked sheet has.
bool PreencheExtras(db::Connection& conexao, const Vinculadas& de) {
    const QString sql = QString(R"(
        SELECT A.EMPRESA, A.EXTRA, A.FONINDUSO, A.FONGRUPO, A.FONCODIGO, A.FONRO,
            B.FONINDUSO AS %2FONINDUSO, B.FONGRUPO AS %2FONGRUPO, B.FONCODIGO AS %2FONCODIGO, B.FONRO AS %2FONRO
        FROM EXTRA A LEFT JOIN %1 B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA
        WHERE ((A.FONINDUSO IS NULL) OR (TRIM(A.FONGRUPO) = '' OR A.FONGRUPO IS NULL)
               OR (TRIM(A.FONCODIGO) = '' OR A.FONCODIGO IS NULL))
          AND ((B.FONINDUSO IS NOT NULL) OR (TRIM(B.FONGRUPO) <> '' AND B.FONGRUPO IS NOT NULL)
               OR (TRIM(B.FONCODIGO) <> '' AND B.FONCODIGO IS NOT NULL))
        ORDER BY A.EMPRESA, A.EXTRA, B.FICHA)")
                            .arg(de.tabela, de.prefixo);
    struct Falta {
        int empresa;
        int extra;
        QString coluna;
        QString valor;
    };
    std::vector<Falta> faltas;
    bool achou = false;
    for (const db::Row& linha : conexao.Query(sql, {})) {
        achou = true;
        for (const char* coluna : kAtributosPreenchidos) {
            const QString vinculada = linha.Text((QString(de.prefixo) + coluna).toStdString());
            if (linha.Text(coluna).isEmpty() && !vinculada.isEmpty())
                faltas.push_back({linha.Int("EMPRESA"), linha.Int("EXTRA"), coluna, vinculada});
        }
    }
    for (const Falta& falta : faltas)
        conexao.Execute("UPDATE EXTRA SET " + falta.coluna + " = :valor WHERE EMPRESA = :empresa AND EXTRA = :extra",
                        {{"valor", falta.valor}, {"empresa", falta.empresa}, {"extra", falta.extra}});
    return achou;
}

// The source detail, copied to whichever side lacks it: to the extra sheet, or to the linked sheets that have none.
void SincronizaDetalhe(db::Connection& conexao, const Vinculadas& de) {
    const QString sql = QString(R"(
        SELECT A.EMPRESA, A.EXTRA, A.FONRO, B.FONRO AS %2FONRO
        FROM EXTRA A LEFT JOIN %1 B ON B.EMPRESA = A.EMPRESA AND B.FICHA_EXTRA = A.EXTRA
        WHERE ((A.FONRO IS NULL AND B.FONRO IS NOT NULL) OR (A.FONRO IS NOT NULL AND B.FONRO IS NULL))
          AND (B.EXTRA = 'N' OR B.FICHA >= 9000)
        ORDER BY A.EMPRESA, A.EXTRA, B.FICHA)")
                            .arg(de.tabela, de.prefixo);
    struct Copia {
        bool paraExtra;
        int empresa;
        int extra;
        QString fonro;
    };
    std::vector<Copia> copias;
    for (const db::Row& linha : conexao.Query(sql, {})) {
        const QString extra = linha.Text("FONRO");
        const QString vinculada = linha.Text((QString(de.prefixo) + "FONRO").toStdString());
        if (extra.isEmpty() && !vinculada.isEmpty())
            copias.push_back({true, linha.Int("EMPRESA"), linha.Int("EXTRA"), vinculada});
        else if (!extra.isEmpty() && vinculada.isEmpty())
            copias.push_back({false, linha.Int("EMPRESA"), linha.Int("EXTRA"), extra});
    }
    for (const Copia& copia : copias) {
        const db::Parameters valores{
            {"fonro", copia.fonro.toLongLong()}, {"empresa", copia.empresa}, {"extra", copia.extra}};
        if (copia.paraExtra)
            conexao.Execute("UPDATE EXTRA SET FONRO = :fonro WHERE EMPRESA = :empresa AND EXTRA = :extra", valores);
        else
            conexao.Execute(QString("UPDATE %1 SET FONRO = :fonro WHERE EMPRESA = :empresa AND FICHA_EXTRA = :extra "
                                    "AND FONRO IS NULL")
                                .arg(de.tabela),
                            valores);
    }
}

// The attributes in which a sheet must agree with its extra sheet, in the order of the advice, each with its
// register.
struct Atributo {
    const char* coluna;
    const char* registro; // the register's condition on the sheet A
};

constexpr Atributo kAtributos[] = {
    {"VINGRUPO", "SELECT FIRST 1 V.VINGRUPO FROM VINGRUPO V WHERE V.VINGRUPO = A.VINGRUPO"},
    {"VINCODIGO",
     "SELECT FIRST 1 V.VINCODIGO FROM VINCODIGO V WHERE V.VINGRUPO = A.VINGRUPO AND V.VINCODIGO = A.VINCODIGO"},
    {"FONINDUSO", "SELECT FIRST 1 V.FONINDUSO FROM FONINDUSO V WHERE V.FONINDUSO = A.FONINDUSO"},
    {"FONGRUPO", "SELECT FIRST 1 V.FONGRUPO FROM FONGRUPO V WHERE V.FONGRUPO = A.FONGRUPO"},
    {"FONCODIGO", "SELECT FIRST 1 V.FONCODIGO FROM FONCODIGO V WHERE V.FONCODIGO = A.FONCODIGO"},
    {"FONTE_STN", "SELECT FIRST 1 V.FONTE_STN FROM FONTE_STN V WHERE V.FONTE_STN = A.FONTE_STN"},
    {"FONRO", "SELECT FIRST 1 V.FONRO FROM FONRO V WHERE V.FONRO = A.FONRO"},
};

// The sheets numbered 9000 or above that differ from their extra sheet, with what the advice reads of each.
QString Divergentes(const char* tabela) {
    QStringList colunas;
    for (const Atributo& atributo : kAtributos)
        colunas << QString("A.%1 AS A_%1, B.%1 AS B_%1, (%2) AS C_%1").arg(atributo.coluna, atributo.registro);
    return QString(R"(
        SELECT A.EMPRESA, A.FICHA, A.FICHA_EXTRA, %2
        FROM %1 A INNER JOIN EXTRA B ON B.EMPRESA = A.EMPRESA AND B.EXTRA = A.FICHA_EXTRA
        WHERE ((A.VINGRUPO <> B.VINGRUPO) OR (A.VINCODIGO <> B.VINCODIGO)
               OR (COALESCE(A.FONINDUSO, -1) <> COALESCE(B.FONINDUSO, -1)) OR (A.FONGRUPO <> B.FONGRUPO)
               OR (A.FONCODIGO <> B.FONCODIGO) OR (A.FONTE_STN <> B.FONTE_STN)
               OR (COALESCE(A.FONRO, -1) <> COALESCE(B.FONRO, -1)))
          AND (A.FICHA >= 9000)
        ORDER BY A.FICHA, A.EMPRESA)")
        .arg(tabela, colunas.join(",\n            "));
}

// Where to mend an expense sheet that differs from its extra sheet, from the sheet's own row.
QString RetornaDivergenciaFichaExtra(const db::Row& ficha) {
    QString texto;
    const QString numero = ficha.Text("FICHA");
    for (const Atributo& atributo : kAtributos) {
        const std::string nome = atributo.coluna;
        const QString a = ficha.Text("A_" + nome);
        const QString b = ficha.Text("B_" + nome);
        const QString c = ficha.Text("C_" + nome);
        // The group's register is read through an inner join: a group that it lacks gets no advice.
        if (nome == "VINGRUPO" && c.isEmpty())
            continue;
        QString conselho;
        if (a.isEmpty())
            conselho = "Informe o " + QString(atributo.coluna) +
                       " nos dados da Ficha, em: menu Despesa -> 5 - Fichas de Despesa -> 1 - Manutenção de Ficha ";
        else if (b.isEmpty())
            conselho = "Informe o " + QString(atributo.coluna) +
                       " nos dados da Ficha Extra, em: menu Despesa -> 5 - Fichas de Despesa -> 3 - Ficha Extra - "
                       "Manutenção";
        else if (c.isEmpty())
            conselho = "O " + QString(atributo.coluna) +
                       " informado nas Ficha não existe em: menu Cadastros Auxiliares -> 6 - Vínculos (Código de "
                       "Aplicação)";
        else if (a != b)
            conselho = "Verrifique, os dados do " + QString(atributo.coluna) +
                       " da Ficha e da Ficha Extra, os mesmo estão em desacordo. " + atributo.coluna + " Ficha: " + a +
                       ", Ficha Extra: " + b;
        if (conselho.isEmpty())
            continue;
        if (texto.isEmpty())
            texto = "Solução Ficha Desp. n° " + numero + " - ";
        texto += conselho + kCRLF;
    }
    return texto;
}

} // namespace

QStringList TVerificacoesCadastro::VERIFICACOES_DESCON_DETALHE() const {
    db::Connection& conexao = Conexao();
    const QString habilFonro =
        conexao
            .Scalar("SELECT VALOR FROM CONFIG_ZUVA WHERE MODULO = :modulo AND PARAMETRO = :parametro",
                    {{"modulo", QString("CONTAS")}, {"parametro", QString("HABIL_FONRO")}})
            .Text()
            .trimmed();
    const int exercicio = Exercicio();
    const auto vale = [&](Quando quando) {
        switch (quando) {
        case Quando::Sempre: return true;
        case Quando::RO: return uf_ == u"RO";
        case Quando::ROouFonro: return uf_ == u"RO" || habilFonro == u"S";
        case Quando::SP: return uf_ == u"SP";
        case Quando::Desde2019: return exercicio >= 2019;
        }
        return false;
    };

    QStringList lista;
    const auto lista_ = [&](std::span<const Lista> listas) {
        for (const Lista& cada : listas) {
            if (!vale(cada.quando))
                continue;
            bool primeira = true;
            for (const db::Row& linha : conexao.Query(cada.sql, {})) {
                if (primeira) {
                    lista << cada.cabecalho;
                    primeira = false;
                }
                switch (cada.linha) {
                case Linha::Ficha:
                    lista << "Ficha n.º " + linha.Text("FICHA") + " --- Entidade: " + linha.Text("EMPRESA");
                    break;
                case Linha::Extra:
                    lista << "Extra n.º " + linha.Text("EXTRA") + " --- Entidade: " + linha.Text("EMPRESA");
                    break;
                case Linha::Conta:
                    lista << "Conta n.º " + linha.Text("CONTA") + " --- Entidade: " + linha.Text("EMPRESA");
                    break;
                }
            }
        }
    };
    const auto divergentes = [&](const char* tabela, const QString& cabecalho, const char* rotulo, bool aconselha) {
        bool primeira = true;
        for (const db::Row& linha : conexao.Query(Divergentes(tabela), {})) {
            if (primeira)
                lista << cabecalho;
            primeira = false;
            lista << QString(rotulo) + linha.Text("FICHA") + " --- Ficha Extra: " + linha.Text("FICHA_EXTRA") +
                         " --- Entidade: " + linha.Text("EMPRESA") + "  " + kCRLF +
                         (aconselha ? RetornaDivergenciaFichaExtra(linha) : QString());
        }
    };

    // Only when some extra sheet lacked what a revenue sheet had are the expense sheets asked.
    if (PreencheExtras(conexao, kDaReceita))
        PreencheExtras(conexao, kDaDespesa);
    for (const Lado& lado : kLados) {
        lista_(DasFichas(kVazias, lado.vinculadas.tabela, lado.de));
        if (vale(Quando::ROouFonro))
            SincronizaDetalhe(conexao, lado.vinculadas);
        lista_(DasFichas(kSemDetalhe, lado.vinculadas.tabela, lado.de));
        divergentes(lado.vinculadas.tabela,
                    QString("Existe(m) divergência(s) entre vínculo ou fonte de recurso para as seguintes fichas de "
                            "%1 !!!")
                        .arg(lado.de),
                    lado.rotulo, lado.aconselha);
    }
    lista_(kSemFonteStn);
    return lista;
}

} // namespace verification
