// Annex 10 of the revenue audit as printed: every level that the books yield, with the deductions as they stand.
#include "core/dm.h"
#include "op_fr/fiscalizacao/receita_do_bimestre.h"
#include "op_fr/impressos/impressos.h"
#include "op_fr/impressos/moldura.h"

namespace op_fr {
namespace {

constexpr int kCem = 100;

QString Digitos(const QString& codigo) {
    QString digitos;
    for (QChar c : codigo) {
        if (c.isDigit())
            digitos += c;
    }
    return digitos;
}

// Of the first level: 1000.00.0.0.00, and the line of the deductions that is put in.
bool DoPrimeiroNivel(const QString& codigo) {
    return Digitos(codigo).mid(1, 3) == "000";
}

double Percentual(Currency parte, Currency base) {
    return base.IsZero() ? 0 : kCem * parte.ToDouble() / base.ToDouble();
}

Table TabelaDosNiveis() {
    return Table({{"CODIGO"},
                  {"DESCRICAO"},
                  {"PREVISAOINICIAL", FieldType::Money},
                  {"PREVISAOATUALIZADA", FieldType::Money},
                  {"NOBIMESTRE", FieldType::Money},
                  {"PERCNOBIM", FieldType::Real},
                  {"ATEBIMESTRE", FieldType::Money},
                  {"PERCATEBIM", FieldType::Real},
                  {"SALDO", FieldType::Money}});
}

void Acrescenta(Table& tabela, const NivelArrecadado& nivel, double percNoBimestre, double percAteOBimestre) {
    const Arrecadacao& v = nivel.valores;
    tabela.AppendValues({nivel.codigo, nivel.descricao, v.previsaoInicial, v.previsaoAtualizada, v.noBimestre,
                         percNoBimestre, v.ateOBimestre, percAteOBimestre, v.Saldo()});
}

// The deductions of current and capital revenue together, put in before the last line: the place where the walk
// over the lines ended, as the court has always received it.
std::vector<NivelArrecadado> ComDeducoes(std::vector<NivelArrecadado> niveis) {
    NivelArrecadado deducao{.descricao = "DEDUÇÃO DE RECEITA"};
    for (const NivelArrecadado& nivel : niveis) {
        const QString inicio = Digitos(nivel.codigo.left(3));
        if (nivel.codigo.startsWith('9') && (inicio == "910" || inicio == "920"))
            deducao.valores += nivel.valores;
        if (inicio == "910")
            deducao.codigo = "90" + nivel.codigo.mid(2, 20);
    }
    niveis.insert(niveis.empty() ? niveis.end() : niveis.end() - 1, deducao);
    return niveis;
}

} // namespace

void ImprimeAnexoFR(TDM& dm, int bimestre) {
    // The audit is the municipality's: it is signed for entity 0, whoever asks.
    std::optional<Relatorio> relatorio = AbreRelatorio({dm, dm.Exercicio(), 0}, "fiscalizacao_receita");
    const std::vector<NivelArrecadado> niveis =
        ComDeducoes(ReceitaDoBimestre(dm.Conexao(), dm.Exercicio(), bimestre, Finalidade::Impressao));

    Table linhas = TabelaDosNiveis();
    NivelArrecadado total;
    for (const NivelArrecadado& nivel : niveis) {
        const Arrecadacao& v = nivel.valores;
        Acrescenta(linhas, nivel, Percentual(v.noBimestre, v.previsaoAtualizada),
                   Percentual(v.ateOBimestre, v.previsaoAtualizada));
        if (DoPrimeiroNivel(nivel.codigo))
            total.valores += nivel.valores;
    }
    // The totals give a percentage only of a positive forecast.
    const Arrecadacao& t = total.valores;
    const bool comPrevisao = t.previsaoAtualizada.IsPositive();
    Table totais = TabelaDosNiveis();
    Acrescenta(totais, total, comPrevisao ? Percentual(t.noBimestre, t.previsaoAtualizada) : 0,
               comPrevisao ? Percentual(t.ateOBimestre, t.previsaoAtualizada) : 0);

    relatorio->Add("Niveis", std::move(linhas));
    relatorio->Add("Totais", std::move(totais));
    relatorio->Set("Bimestre", QString("%1. Bimestre").arg(bimestre));
    ImprimirRelatorioPadrao(dm, *relatorio);
}

} // namespace op_fr
