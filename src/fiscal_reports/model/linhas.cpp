#include "fiscal_reports/model/linhas.h"

#include "statements/catalogue/formula.h"

namespace fiscal_reports {

std::vector<Field> DefinicaoDoAnexo::Campos() const {
    std::vector<Field> campos{{periodo, FieldType::Text, 2}, {discriminador, FieldType::Text, 1}};
    for (int nivel = 1; nivel <= niveis; ++nivel)
        campos.push_back({QString("NIVEL_%1").arg(nivel), FieldType::Integer});
    campos.insert(campos.end(), {{"CODIGO", FieldType::Integer},
                                 {"DESCRICAO", FieldType::Text, 500},
                                 {"TIPO_RELATORIO", FieldType::Text, 100},
                                 {"FILTRO", FieldType::Text, 500},
                                 {"ANO", FieldType::Text, 4}});
    if (temImpressao)
        campos.push_back({"TIPO_IMPRESSAO", FieldType::Text, 2});
    for (const ColunaDeValor& coluna : valores)
        campos.push_back({coluna.nome, FieldType::Money});
    campos.insert(campos.end(), outros.begin(), outros.end());
    return campos;
}

Currency NaUnidade(Currency emReais, int divisor) {
    return emReais.MulDiv(1, divisor, 2);
}

LinhasDoAnexo::LinhasDoAnexo(const DefinicaoDoAnexo& definicao, QString periodo, QString discriminador, int divisor)
    : definicao_(definicao),
      periodo_(std::move(periodo)),
      discriminador_(std::move(discriminador)),
      divisor_(divisor),
      linhas_(definicao.Campos()) {}

Row& LinhasDoAnexo::Inclui(const QString& grupo, int codigo, const Niveis& niveis, const QString& descricao,
                           Filtro filtro, const char* impressao) {
    const std::array<int, 4> valoresDosNiveis{niveis.n1, niveis.n2, niveis.n3, niveis.n4};
    NamedValues campos{{definicao_.periodo, periodo_}, {definicao_.discriminador, discriminador_}};
    for (int nivel = 1; nivel <= definicao_.niveis; ++nivel)
        campos.push_back({QString("NIVEL_%1").arg(nivel), valoresDosNiveis[static_cast<size_t>(nivel - 1)]});
    campos.insert(campos.end(), {{"CODIGO", codigo},
                                 {"DESCRICAO", descricao},
                                 {"TIPO_RELATORIO", grupo},
                                 {"FILTRO", filtro == Filtro::Sql ? "SQL" : "SOMA"}});
    Row& linha = linhas_.Append(campos);
    if (impressao)
        linha.Set("TIPO_IMPRESSAO", QString::fromUtf8(impressao));
    for (const ColunaDeValor& coluna : definicao_.valores) {
        if (!coluna.nulaAoIncluir)
            linha.Set(coluna.nome, Currency());
    }
    return linha;
}

Row* LinhasDoAnexo::Acha(const QString& grupo, int codigo) {
    return linhas_.Find({{"TIPO_RELATORIO", grupo}, {"CODIGO", codigo}});
}

Row* LinhasDoAnexo::Acha(int codigo) {
    return linhas_.Find({{"CODIGO", codigo}});
}

void LinhasDoAnexo::Escreve(Row& linha, const char* coluna, Currency emReais) const {
    linha.Set(coluna, NaUnidade(emReais, divisor_));
}

void LinhasDoAnexo::EscreveNaUnidade(Row& linha, const char* coluna, std::optional<Currency> valor) {
    linha.Set(coluna, valor ? Value(valor->Rounded()) : Value());
}

void LinhasDoAnexo::Avalia(const OperacaoDeSoma& operacao, const Soma& soma) {
    const bool noGrupo = operacao.termos == Termos::NoGrupo;
    const auto valoresDe = [&](int codigo) {
        statements::Formula::Valores valores(operacao.colunas.size());
        for (const ::Row& linha : linhas_) {
            if (linha.Int("CODIGO") != codigo || (noGrupo && linha.Text("TIPO_RELATORIO") != soma.grupo))
                continue;
            for (size_t coluna = 0; coluna < valores.size(); ++coluna)
                valores[coluna] += linha.Money(operacao.colunas[coluna]);
        }
        return valores;
    };
    const statements::Formula::Valores totais =
        statements::Formula(QString::fromUtf8(soma.formula)).Avalia(operacao.colunas.size(), valoresDe);
    ::Row* alvo = noGrupo ? Acha(soma.grupo, soma.alvo) : Acha(soma.alvo);
    if (!alvo)
        return;
    for (size_t coluna = 0; coluna < totais.size(); ++coluna)
        alvo->Set(operacao.colunas[coluna], totais[coluna]);
    alvo->Set(definicao_.discriminador, discriminador_);
    if (operacao.percentual)
        operacao.percentual(*this, soma.alvo);
}

} // namespace fiscal_reports
