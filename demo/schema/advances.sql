-- Cash advances and travel allowances.

-- Requests for an advance.
CREATE TABLE AD_REQUISICAO (
    PK_AD_REQ INTEGER NOT NULL,
    ID_AD_REQ INTEGER,
    PRIMARY KEY (PK_AD_REQ)
);

-- How much of an advance was accounted for.
CREATE TABLE DESPESAD (
    PKEMP          INTEGER NOT NULL,
    TOTALPRESTACAO NUMERIC(15,2),
    TIPO           VARCHAR(1),
    PRIMARY KEY (PKEMP)
);

-- When an advance was accounted for.
CREATE TABLE DESPESPRESTACAO (
    PKEMP       INTEGER NOT NULL,
    DTPRESTACAO DATE,
    PRIMARY KEY (PKEMP)
);

-- Returns of unspent advances.
CREATE TABLE ORDCRE (
    ORDCRE INTEGER NOT NULL,
    CONTA  VARCHAR(12),
    CONTAD INTEGER,
    PRIMARY KEY (ORDCRE)
);

-- Requests for a travel allowance, from 2020 on.
CREATE TABLE ADIANT_SOLICITACAO (
    IDSOLIC       INTEGER NOT NULL,
    VALORLIBERADO NUMERIC(15,2),
    FINALIDADE    VARCHAR(1000),
    PRIMARY KEY (IDSOLIC)
);

-- The number of days of a request.
CREATE TABLE ADIANT_SOLIC_DESPESA (
    IDSOLIC INTEGER NOT NULL,
    QUANT   NUMERIC(15,2),
    PRIMARY KEY (IDSOLIC)
);

-- The journey of a request.
CREATE TABLE ADIANT_SOLIC_VIAGEM (
    IDSOLIC   INTEGER NOT NULL,
    DESTINO   VARCHAR(40),
    UFDESTINO VARCHAR(2),
    DTSAIDA   DATE,
    DTCHEGADA DATE,
    PRIMARY KEY (IDSOLIC)
);

-- Travel allowances before 2020, kept by commitment.
CREATE TABLE TCMCE_DIARIA (
    PKEMP      INTEGER,
    NOME       VARCHAR(80),
    VLR_TOTAL  NUMERIC(15,2),
    CIDADE     VARCHAR(40),
    UF         VARCHAR(2),
    MOTIVO     VARCHAR(255),
    QTD        NUMERIC(15,2),
    DT_SAIDA   DATE,
    DT_CHEGADA DATE
);
