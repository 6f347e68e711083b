#include "statements/frame/codigo.h"
#include "statements/previous_year/calculos_diretos.h"

#include <functional>

namespace statements {
namespace {

// Receipts of budget revenue by the code of their own sheet and of the sheet that a deduction reduces.
struct Recebimento {
    int empresa;
    Codigo codre;
    Codigo deduzida;
    Currency valor;
};

// Payments, those of carried commitments included.
struct Pagamento {
    int empresa;
    Codigo catec;
    std::optional<QString> funcao;
    std::optional<QString> subfuncao;
    QString nome; // Of the function.
    Currency valor;
};

// A test of a receipt's code. Mirrored, it also holds when the sheet that a deduction reduces has the code.
struct Filtro {
    QStringList padroes;
    QStringList exceto = {};
    bool espelhado = true;

    bool Atende(const Recebimento& recebimento) const {
        const auto atende = [&](const Codigo& codigo) {
            return codigo.Like(padroes) && (exceto.isEmpty() || codigo.NotLike(exceto));
        };
        return atende(recebimento.codre) || (espelhado && atende(recebimento.deduzida));
    }
};

struct LinhaDeReceita {
    const char* chave;
    const char* rotulo;
    std::optional<Filtro> novo;   // In the classification in force from 2018.
    std::optional<Filtro> antigo; // In the one before.
};

const QStringList kRemuneracao{"1321.00.1.1%", "1321.00.2.1%", "1321.00.3.1%", "1321.00.4.1%",
                               "7321.00.1.1%", "7321.00.2.1%", "7321.00.3.1%", "7321.00.4.1%"};

std::vector<LinhaDeReceita> LinhasDeReceita(bool ate2016) {
    // Up to 2016 the federal, state and municipal transfers were told only by their own sheet.
    const auto transferencias = [&](const QStringList& padroes) { return Filtro{padroes, {}, !ate2016}; };
    return {
        {"1_1_1_0021", "Receita Tributária", Filtro{{"11%", "71%"}}, Filtro{{"11%", "71%"}}},
        {"1_1_1_0022", "Receita de Contribuições", Filtro{{"12%", "72%"}}, Filtro{{"12%", "72%"}}},
        {"1_1_1_0023", "Outras Receitas Derivadas", {}, Filtro{{"191%", "193%", "791%", "793%", "794%"}}},
        {"1_1_1_0031", "Receita Patrimonial", Filtro{{"13%", "73%"}, kRemuneracao},
         Filtro{{"131%", "133%", "134%", "139%"}, {}, false}},
        {"1_1_1_0032", "Receita Agropecuária", Filtro{{"141%", "142%", "149%", "140%"}},
         Filtro{{"141%", "142%", "149%", "140%"}}},
        {"1_1_1_0033", "Receita Industrial", Filtro{{"15%", "75%"}}, Filtro{{"15%", "75%"}}},
        {"1_1_1_0034", "Receita de Serviços", Filtro{{"16%", "76%"}}, Filtro{{"16%", "76%"}}},
        {"1_1_1_0035", "Outras Receitas Originárias",
         Filtro{{"19%", "292%", "294%", "299%", "2212.04.1.3%", "79%", "892%", "8212.04.1.3%", "8940%", "8990%"}},
         Filtro{{"192%", "199%", "792%", "799%"}, {}, false}},
        {"1_1_1_0036", "Remuneração das Disponibilidades", Filtro{kRemuneracao}, Filtro{{"132%", "732%"}, {}, false}},
        {"1_1_1_0051", "da União", Filtro{{"1718%"}}, transferencias({"1721%", "1761%"})},
        {"1_1_1_0052", "de Estados e Distrito Federal", Filtro{{"1728%"}}, transferencias({"1722%", "1762%"})},
        {"1_1_1_0053", "de Municípios", Filtro{{"1738%"}}, transferencias({"1723%", "1763%"})},
        {"1_1_1_0061", "Outras Transferências",
         Filtro{{"1758%", "174%", "176%", "177%", "178%", "1748.10.%", "1768.10.%", "77%"}, {}, false},
         Filtro{{"1724%", "173%", "174%", "175%", "1764%"}, {}, false}},
    };
}

enum class Agrupamento {
    Total,     // One amount, zero when nothing matches.
    PorFuncao, // A line for each government function.
    UmaChave,  // Into the line, only when something matches.
};

struct LinhaDePagamento {
    const char* chave;
    const char* rotulo;
    Agrupamento agrupamento;
    std::function<bool(const Pagamento&)> filtro;
};

QStringList Modalidades(const std::vector<const char*>& modalidades) {
    QStringList padroes;
    for (const char* modalidade : modalidades)
        padroes << QString("____%1%").arg(modalidade);
    return padroes;
}

QStringList Elementos(const std::vector<const char*>& elementos) {
    QStringList padroes;
    for (const char* elemento : elementos)
        padroes << QString("4._.__.%1%").arg(elemento);
    return padroes;
}

const QStringList kM1 =
    Modalidades({"20", "22", "30", "31", "40", "41", "42", "50", "60", "70", "76", "80", "71", "72", "73", "74", "91"});
// Without 76 and 80.
const QStringList kM2 =
    Modalidades({"20", "22", "30", "31", "40", "41", "42", "91", "71", "72", "73", "74", "50", "60", "70"});

bool Eh(const std::optional<QString>& codigo, const QStringList& valores) {
    return codigo && valores.contains(*codigo);
}

bool NaoEh(const std::optional<QString>& codigo, const QStringList& valores) {
    return codigo && !valores.contains(*codigo);
}

std::vector<LinhaDePagamento> LinhasDePagamento(int exercicio) {
    const QStringList kJuros{"841", "842", "843", "844"};
    // From 2017 the amortisation of the debt, group 4.6, is a financing flow.
    const auto semAmortizacao = [exercicio](const Pagamento& p) {
        return exercicio < 2017 || p.catec.NotLike({"4.6%"});
    };
    const auto amortizacao = [exercicio, kJuros](const Pagamento& p) {
        if (exercicio < 2017)
            return p.catec.Like(Elementos({"21", "22", "73", "74", "75"})) && p.catec.NotLike({"____91%"});
        const bool jurosDaDivida = Eh(p.funcao, {"28"}) && Eh(p.subfuncao, kJuros);
        return p.catec.Like({"4.6%"}) && p.catec.NotLike(Elementos({"71", "72", "76", "77"})) &&
               !(jurosDaDivida && p.catec.Like(Elementos({"73", "74", "75"})));
    };
    const auto juros = [kJuros](const QStringList& subfuncoes) {
        return [subfuncoes](const Pagamento& p) {
            return p.catec.Like({"3.2%"}) && Eh(p.funcao, {"28"}) && Eh(p.subfuncao, subfuncoes) &&
                   p.catec.NotLike(kM1);
        };
    };
    const auto modalidades = [](const std::vector<const char*>& lista) {
        return [padroes = Modalidades(lista)](const Pagamento& p) { return p.catec.Like(padroes); };
    };
    return {
        {"1_2_3_0081_", "", Agrupamento::PorFuncao,
         [](const Pagamento& p) { return p.catec.Like({"3%"}) && p.catec.NotLike({"3.2%"}) && p.catec.NotLike(kM1); }},
        {"1_2_3_0171", "", Agrupamento::UmaChave, juros({"841", "843"})},
        {"1_2_3_0172", "", Agrupamento::UmaChave, juros({"842", "844"})},
        {"1_2_3_0173", "", Agrupamento::UmaChave,
         [kJuros](const Pagamento& p) {
             return p.catec.Like({"3.2%"}) && NaoEh(p.funcao, {"28"}) && NaoEh(p.subfuncao, kJuros) &&
                    p.catec.NotLike(kM1);
         }},
        {"1_2_5_0182", "a União", Agrupamento::Total, modalidades({"20", "22"})},
        {"1_2_5_0183", "a Estados e Distrito Federal", Agrupamento::Total, modalidades({"30", "31"})},
        {"1_2_5_0184", "a Municípios", Agrupamento::Total, modalidades({"40", "41", "42"})},
        {"1_2_5_0186", "a Consórcios", Agrupamento::Total, modalidades({"71", "72", "73", "74"})},
        {"1_2_5_0190", "Intragovernamentais (Repasses Financeiros Concedidos)", Agrupamento::Total,
         [=](const Pagamento& p) { return p.catec.Like({"____91%"}) && semAmortizacao(p); }},
        {"1_2_5_0191", "Outras transferências concedidas", Agrupamento::Total,
         [=](const Pagamento& p) {
             return p.catec.Like(Modalidades({"50", "60", "70", "76", "80"})) && semAmortizacao(p);
         }},
        {"2_4_3_0360", "AQUISIÇÃO DE ATIVO NÃO CIRCULANTE", Agrupamento::Total,
         [=](const Pagamento& p) {
             return semAmortizacao(p) && p.catec.Like(Elementos({"51", "52", "61", "62", "63", "64", "65"})) &&
                    p.catec.NotLike(kM2);
         }},
        {"2_4_3_0370", "CONCESSÃO DE EMPRÉSTIMOS E FINANCIAMENTOS", Agrupamento::Total,
         [=](const Pagamento& p) {
             return p.catec.Like(Elementos({"66"})) && p.catec.NotLike(kM2) && semAmortizacao(p);
         }},
        {"2_4_3_0380", "OUTROS DESEMBOLSOS DE INVESTIMENTOS", Agrupamento::Total,
         [=](const Pagamento& p) {
             return semAmortizacao(p) && p.catec.Like({"4%"}) &&
                    p.catec.NotLike(Elementos({"51", "52", "61", "62", "63", "64", "65", "66", "21", "22", "71", "72",
                                               "73", "74", "75", "76", "77"})) &&
                    p.catec.NotLike(kM2);
         }},
        {"3_6_3_0450", "AMORTIZAÇÃO/REFINANCIAMENTO DA DÍVIDA", Agrupamento::Total, amortizacao},
        {"3_6_3_0451", "OUTROS DESEMBOLSOS DE FINANCIAMENTOS", Agrupamento::Total,
         [](const Pagamento& p) {
             return p.catec.Like(Elementos({"71", "72", "76", "77"})) && p.catec.NotLike({"____91%"});
         }},
    };
}

// One amount for each entity, of a query that gives EMPRESA and VALOR.
std::map<int, Currency> PorEmpresa(db::Connection& conexao, const db::Sql& consulta) {
    std::map<int, Currency> valores;
    for (const db::Row& row : conexao.Query(consulta))
        valores[row.Int("EMPRESA")] += row.Money("VALOR");
    return valores;
}

class FluxoAnterior {
public:
    FluxoAnterior(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas)
        : anterior_(anterior),
          conexao_(anterior.livros),
          empresas_(empresas),
          linhas_(linhas),
          fim_(anterior.exercicio, 12, 31) {}

    void Calcula();

private:
    void Receitas();
    void Pagamentos();
    void DoRazaoEDosExtras();
    // The amount of each entity, zero for those that have none.
    void Total(const char* chave, const char* rotulo, const std::map<int, Currency>& valores);
    void Soma(int empresa, const QString& chave, const QString& rotulo, Currency valor);
    Currency Receita(const Recebimento& recebimento, bool deducoesNegativas) const;

    const Ambiente& anterior_;
    db::Connection& conexao_;
    const std::vector<int>& empresas_;
    LinhasGuardadas& linhas_;
    QDate fim_;
    std::vector<Recebimento> recebimentos_;
};

void FluxoAnterior::Calcula() {
    recebimentos_ = conexao_.Load(R"(
        SELECT R.EMPRESA, R.CODRE, T.CODRE AS DEDUZIDA, SUM(A.VAREC) AS VALOR
        FROM RECEIT A
        JOIN RECDIS R ON R.FICHA = A.FICHA
        LEFT JOIN RECDIS T ON T.FICHA = A.FICHADEDUZ
        WHERE R.EXTRA = 'N' AND A.DTLAN <= :fim
        GROUP BY 1, 2, 3)",
                                  {{"fim", fim_}}, [](const db::Row& row) {
                                      return Recebimento{row.Int("EMPRESA"), row.OptionalText("CODRE"),
                                                         row.OptionalText("DEDUZIDA"), row.Money("VALOR")};
                                  });
    Receitas();
    Pagamentos();
    DoRazaoEDosExtras();
}

// The open year's exercise decides how deductions count, as the suite's year text does.
Currency FluxoAnterior::Receita(const Recebimento& recebimento, bool deducoesNegativas) const {
    return deducoesNegativas && recebimento.codre.Like({"9%"}) ? -recebimento.valor : recebimento.valor;
}

void FluxoAnterior::Receitas() {
    const bool ate2016 = anterior_.exercicio + 1 <= 2016;
    const bool novo = conexao_.Scalar("SELECT FIRST 1 NOVOEMENTARIO FROM GETNOVOEMENTARIORECEITA", {}).Text() == u"S";
    const auto soma = [&](const Filtro& filtro, bool deducoesNegativas) {
        std::map<int, Currency> valores;
        for (const Recebimento& recebimento : recebimentos_) {
            if (filtro.Atende(recebimento))
                valores[recebimento.empresa] += Receita(recebimento, deducoesNegativas);
        }
        return valores;
    };
    for (const LinhaDeReceita& linha : LinhasDeReceita(ate2016)) {
        if (const std::optional<Filtro>& filtro = novo ? linha.novo : linha.antigo)
            Total(linha.chave, linha.rotulo, soma(*filtro, ate2016));
    }
    // In the new classification the intragovernmental transfers are no receipt of their own.
    if (novo) {
        for (const int empresa : empresas_) {
            const LinhaGuardada* existente = linhas_.Busca(empresa, "1_1_1_0060");
            LinhaGuardada linha = existente ? *existente : LinhaGuardada{"1_1_1_0060"};
            linha.descricao = "Intragovernamentais";
            linha.valor = Currency();
            linhas_.Reescreve(empresa, linha);
        }
    }

    // Before 2017 the deductions of FUNDEB and the others were sheets of their own.
    const auto deducoes = [&](const QStringList& padroes) {
        return ate2016 ? soma(Filtro{padroes, {}, false}, true) : std::map<int, Currency>();
    };
    Total("1_2_5_0185", "FUNDEB (Retenções)", deducoes({"95%", "97%"}));
    Total("1_2_5_0188", "Outras Deduções de Receita(Renuncia,Rest,Desc)", deducoes({"91%", "92%", "93%", "94%"}));

    const auto comoSao = [&](const QStringList& padroes) { return soma(Filtro{padroes, {}, false}, ate2016); };
    Total("2_4_3_0310", "ALIENAÇÃO DE BENS", comoSao({"22%", "82%"}));
    Total("2_4_3_0320", "AMORTIZAÇÃO DE EMPRÉSTIMOS E FINANCIAMENTOS CONCEDIDOS", comoSao({"23%", "83%"}));
    Total("3_6_4_0420", "OPERAÇÕES DE CRÉDITO", comoSao({"21%"}));
    Total("3_6_4_0425", "INTEGRALIZAÇÃO DO CAPITAL SOCIAL DE EMPRESAS DEPENDENTES",
          comoSao(novo ? QStringList{"2910%", "8910%"} : QStringList{"25%", "85%"}));
    Total("3_6_4_0430", "TRANSFERENCIAS DE CAPITAL RECEBIDOS",
          comoSao(novo ? QStringList{"2410%", "2418%", "2420%", "2428%", "2430%", "2438%", "2440%", "2448%", "2470%",
                                     "2478%", "84%"}
                       : QStringList{"2421%", "2471%", "2422%", "2472%", "2423%", "2473%", "243%", "244%", "245%",
                                     "246%", "2474%", "2475%", "248%"}));
}

void FluxoAnterior::Pagamentos() {
    const std::vector<Pagamento> pagamentos = conexao_.Load(R"(
        SELECT C.UG, C.CDCATEC, CAST(C.CDFUNCAO AS VARCHAR(13)) AS FUNCAO, C.CDSUBFUNCAO,
               CAST(UPPER(F.NOME) AS VARCHAR(120)) AS NOME, SUM(C.CREDI) - SUM(C.DEBIT) AS VALOR
        FROM CONDIA_TCE C
        JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
        LEFT JOIN TABFUNCAO F ON F.FUNCAO = C.CDFUNCAO
        WHERE (P.BALCO LIKE '6221304%' OR P.BALCO LIKE '6314%' OR P.BALCO LIKE '6322%') AND C.IE < 33
          AND C.DATAE <= :fim
        GROUP BY 1, 2, 3, 4, 5
        ORDER BY 1, 3)",
                                                            {{"fim", fim_}}, [](const db::Row& row) {
                                                                return Pagamento{row.Int("UG"),
                                                                                 row.OptionalText("CDCATEC"),
                                                                                 row.OptionalText("FUNCAO"),
                                                                                 row.OptionalText("CDSUBFUNCAO"),
                                                                                 row.Text("NOME"),
                                                                                 row.Money("VALOR")};
                                                            });
    for (const LinhaDePagamento& linha : LinhasDePagamento(anterior_.exercicio)) {
        std::map<int, Currency> totais;
        for (const Pagamento& pagamento : pagamentos) {
            if (!linha.filtro(pagamento))
                continue;
            if (linha.agrupamento == Agrupamento::PorFuncao) {
                Soma(pagamento.empresa, linha.chave + pagamento.funcao.value_or(QString()), pagamento.nome,
                     pagamento.valor);
            } else if (linha.agrupamento == Agrupamento::UmaChave) {
                // An appended line takes the name of its first function.
                Soma(pagamento.empresa, linha.chave, pagamento.nome, pagamento.valor);
            } else {
                totais[pagamento.empresa] += pagamento.valor;
            }
        }
        if (linha.agrupamento == Agrupamento::Total)
            Total(linha.chave, linha.rotulo, totais);
    }
}

void FluxoAnterior::DoRazaoEDosExtras() {
    const db::Parameters ate{{"fim", fim_}};
    const std::map<int, Currency> ingressosExtra = PorEmpresa(conexao_, {R"(
        SELECT R.EMPRESA, SUM(A.VAREC) AS VALOR
        FROM RECEIT A JOIN RECDIS R ON R.FICHA = A.FICHA
        WHERE R.EXTRA = 'S' AND R.BALCO NOT LIKE '3237%' AND A.DTLAN <= :fim
        GROUP BY 1)",
                                                                         ate});
    Total("1_1_98_0063", "Ingressos Extra-orçamentários", ingressosExtra);
    Total("1_1_3_0064", "Transferencias Financeiras Recebidas",
          PorEmpresa(conexao_, {R"(
        SELECT C.UG AS EMPRESA, SUM(C.CREDI) - SUM(C.DEBIT) AS VALOR
        FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
        WHERE (C.BALCO LIKE '4511%' OR C.BALCO = '451220200' OR C.BALCO = '451220199' OR C.BALCO LIKE '45132%')
          AND P.TITCO NOT LIKE '%BENS%' AND P.TITCO NOT LIKE '%TÍTULO%' AND P.TITCO NOT LIKE '%NÃO FINANCEIRAS%'
          AND COALESCE(C.CODRE, '') NOT LIKE '7940%' AND C.IE = 4 AND COALESCE(C.EVENTO, '') <> '15.R.001'
          AND C.DATAE <= :fim
        GROUP BY 1)",
                                ate}));
    const db::Sql extras(R"(
        SELECT R.EMPRESA, SUM(A.VALOR) AS VALOR
        FROM RATEIO_PAGAMENTO A
        JOIN DESPES E ON E.PKEMP = A.PKEMP
        JOIN DESDIS R ON R.FICHA = E.FICHA
        WHERE R.EXTRA = 'S' AND R.BALCO NOT LIKE '3211%' AND R.BALCO NOT LIKE '3237%' AND A.DTLAN <= :fim
        GROUP BY 1)",
                         ate);
    const std::map<int, Currency> pagamentosExtra = PorEmpresa(conexao_, extras);
    Total("1_2_99_0196", "Desembolsos Extra-Orçamentários", pagamentosExtra);

    QStringList concedidas{"3511%"};
    const int ano = anterior_.exercicio;
    if (ano <= 2014)
        concedidas << "3512202%";
    else
        concedidas << QStringList{"3512201%", "351320101%", "351320201%", "351320299%"};
    if (ano >= 2016)
        concedidas << "351320199%";
    db::Condition contas = db::Condition::Never();
    for (const QString& padrao : concedidas)
        contas |= db::Condition("C.BALCO LIKE :padrao", {{"padrao", padrao}});
    // Whether the council grants or receives the transfer, every entry counts once.
    for (const auto& [empresa, valor] :
         PorEmpresa(conexao_, {R"(
             SELECT C.UG AS EMPRESA, SUM(C.DEBIT - C.CREDI) AS VALOR
             FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
             WHERE C.IE <= 33 AND C.DATAE > :inicio AND C.DATAE <= :fim AND :contas
             GROUP BY 1)",
                               {{"inicio", QDate(ano, 1, 1)}, {"fim", fim_}, {"contas", contas}}}))
        Soma(empresa, "1_2_5_0197", "Transferencias Financeiras Concedidas", valor);

    Total("4_7_5_0510", "CAIXA E EQUIVALENTE DE CAIXA INICIAL",
          PorEmpresa(conexao_, {R"(
        SELECT C.UG AS EMPRESA, SUM(C.DEBIT) - SUM(C.CREDI) AS VALOR
        FROM CONDIA_TCE C JOIN CONPLA_TCE P ON P.BALCO = C.BALCO
        WHERE (P.BALCO LIKE '111%' OR P.BALCO LIKE '114%' OR P.BALCO IN (SELECT BALCO_TCE FROM DESCON_DETALHE))
          AND COALESCE(C.ISF, P.IDENTIFICADOR_SUP_FINAN) = 'F' AND C.IE IN (0, 1, 2)
        GROUP BY 1)",
                                {}}));
    Total("4_9_98_0550", "(+)INGRESSOS Extra-orçamentários", ingressosExtra);
    Total("4_9_98_0560", "(-)DESEMBOLSOS Extra-orçamentários", pagamentosExtra);
}

void FluxoAnterior::Total(const char* chave, const char* rotulo, const std::map<int, Currency>& valores) {
    for (const int empresa : empresas_) {
        const auto valor = valores.find(empresa);
        Soma(empresa, chave, rotulo, valor == valores.end() ? Currency() : valor->second);
    }
}

void FluxoAnterior::Soma(int empresa, const QString& chave, const QString& rotulo, Currency valor) {
    if (std::ranges::find(empresas_, empresa) != empresas_.end())
        linhas_.Soma(empresa, {chave, rotulo, false}, valor.Rounded());
}

} // namespace

void CalcularAnexo18(const Ambiente& anterior, const std::vector<int>& empresas, LinhasGuardadas& linhas) {
    FluxoAnterior(anterior, empresas, linhas).Calcula();
}

} // namespace statements
