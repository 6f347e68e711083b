// The client record, CADCLI: the municipality whose books these are.
#pragma once

#include <QString>

namespace db {
class Connection;
}

struct DadosCliente {
    QString nome;         // CLNT1
    QString endereco;     // ENDERE
    QString cidade;       // CID
    QString estado;       // EST: "MS"
    QString cnpj;         // CGC, punctuated or not
    int exercicio = 0;    // MEXER
    int empresa = 0;      // the client's own entity
    QString codMunic;     // the court's code of the municipality; empty until it is chosen
    int nivelReceita = 7; // digit groups of a revenue code: NIVEL_RECEITA under the PCASP rules, else 7
    QString tipoBalanco;  // ADP_TIPOBALANC

    // What reports print.
    QString ano;
    QString rodape;
    QString fonteRel;
    QString portariaRel;
    bool dataHoraRel = false;
};

// Raises when there is no record, or when it names no exercise.
DadosCliente LeCliente(db::Connection& conexao);
