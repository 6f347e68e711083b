#include "statements/balance_sheet/quadro_principal.h"

#include "statements/ledger/exercicio_anterior.h"

#include <algorithm>

namespace statements {
namespace {

constexpr int kPatrimonioLiquido = 2;

struct Linha {
    int grupo;
    QString isf;
    std::array<QString, 4> codigos;
    std::array<QString, 4> nomes;

    friend bool operator<(const Linha& a, const Linha& b) {
        return std::tie(a.grupo, a.isf, a.codigos, a.nomes) < std::tie(b.grupo, b.isf, b.codigos, b.nomes);
    }
};
using Saldos = std::map<Linha, Valores>;

std::optional<Linha> LinhaDe(const Plano& plano, const Conta& conta, const QString& isf) {
    const QString& codigo = conta.codigo;
    // Accumulated results make one line whoever they are with, which the fifth digit tells.
    const QString n4 = codigo.startsWith(u"237") ? codigo.left(4) + '1' + codigo.mid(5, 4) : CodigoDoNivel(codigo, 7);
    Linha linha{codigo.startsWith(u"23") ? kPatrimonioLiquido : 1,
                isf,
                {CodigoDoNivel(codigo, 2), CodigoDoNivel(codigo, 3), CodigoDoNivel(codigo, 4), n4},
                {conta.n2, conta.n3, conta.n4, conta.n6}};
    for (QString& nome : linha.nomes) {
        const Conta* titulo = plano.Busca(nome);
        if (!titulo)
            return std::nullopt;
        nome = titulo->titulo;
    }
    return linha;
}

Saldos SaldosDe(const Contexto& contexto, const Razao& razao, const QString& classe, Medida medida) {
    const Selecao selecao = Selecao{.contas = {classe}, .tipos = Ate(34)}.SemIntra(contexto.excluiIntra);
    Saldos saldos;
    for (const Movimento* movimento : razao.Movimentos(selecao)) {
        const std::optional<Linha> linha = LinhaDe(razao.Contas(), *movimento->noPlano, movimento->isf);
        if (!linha)
            continue;
        Valores& valores = saldos[*linha];
        valores.exercicio += medida(*movimento);
        if (movimento->dia != Dia::AposAbertura)
            valores.anterior += medida(*movimento);
    }
    return saldos;
}

bool SemSaldo(const Saldos::value_type& linha) {
    return linha.second.Zerados();
}

Table Tabela(const Saldos& saldos) {
    Table tabela({{"GRUPO", FieldType::Integer},
                  {"ISF", FieldType::Text, 1},
                  {"N1", FieldType::Text, 13},
                  {"N2", FieldType::Text, 13},
                  {"N3", FieldType::Text, 13},
                  {"N4", FieldType::Text, 13},
                  {"NOME1", FieldType::Text, 120},
                  {"NOME2", FieldType::Text, 120},
                  {"NOME3", FieldType::Text, 120},
                  {"NOME4", FieldType::Text, 120},
                  {"EXERCICIO", FieldType::Money},
                  {"ANTERIOR", FieldType::Money},
                  {"SIGLA", FieldType::Text, 30}});
    for (const auto& [linha, valores] : saldos) {
        const auto& [grupo, isf, codigos, nomes] = linha;
        tabela.AppendValues({grupo, isf, codigos[0], codigos[1], codigos[2], codigos[3], nomes[0], nomes[1], nomes[2],
                             nomes[3], valores.exercicio, valores.anterior, ""});
    }
    return tabela;
}

bool DoPatrimonioSocial(const Saldos::value_type& linha) {
    return linha.first.codigos[2].startsWith(u"231");
}

} // namespace

Table QuadroDoAtivo(const Contexto& contexto, const Razao& razao) {
    Saldos saldos = SaldosDe(contexto, razao, "1%", SaldoDevedor);
    if (!std::ranges::all_of(saldos, SemSaldo))
        std::erase_if(saldos, SemSaldo);
    return Tabela(saldos);
}

Table QuadroDoPassivo(const Contexto& contexto, const Razao& razao) {
    Saldos saldos = SaldosDe(contexto, razao, "2%", SaldoCredor);
    // Pernambuco's court wants the line of the social equity even without a balance.
    const bool faltaPatrimonioSocial =
        contexto.dm.EstadoEh("PE") && std::ranges::none_of(saldos, [](const auto& linha) {
            return !SemSaldo(linha) && linha.first.codigos[2].startsWith(u"2311");
        });
    std::erase_if(saldos, [&](const auto& linha) {
        return SemSaldo(linha) && !(faltaPatrimonioSocial && DoPatrimonioSocial(linha));
    });
    if (const Conta* conta = faltaPatrimonioSocial ? razao.Contas().Primeira("23110") : nullptr) {
        if (const std::optional<Linha> linha = LinhaDe(razao.Contas(), *conta, conta->isf))
            saldos.try_emplace(*linha);
    }
    return Tabela(saldos);
}

} // namespace statements
