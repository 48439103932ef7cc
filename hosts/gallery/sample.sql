-- What the gallery's pages show, on top of testing/database/schema.sql. The names are made up.

insert tTK_SetSubj (acSubject, acName, acCode) values
    ('ALPINUM', 'Alpinum, trgovina in storitve d.o.o.', '10482733'),
    ('BREZA', 'Mizarstvo Breza s.p.', '27719045'),
    ('CVET', 'Cvetličarna Zvonček d.o.o.', '38206614'),
    ('DRAVA', 'Dravski prevozi d.d.', '41573982'),
    ('GRIČ', 'Vinska klet Grič z.o.o.', '52840117'),
    ('JAVOR', 'Pekarna Javor d.o.o.', '60395528'),
    ('KRAS', 'Kraški kamen s.p.', '71026459'),
    ('LIPA', 'Gostilna Pri lipi d.o.o.', '83947260'),
    ('SOČA', 'Soški elektromonter d.o.o.', '90158376'),
    ('ŽUŽEK', 'Čebelarstvo Žužek d.o.o.', '12345679')

create table tSampleSale (anNo int not null primary key, acName nvarchar(60), adDate datetime, anValue money, anPaid bit);
with n(i) as (select 1 union all select i + 1 from n where i < 90)
insert tSampleSale
select i, acName, dateadd(day, 3 * i, '20231101'), 20 + i * 7919 % 90000 * 0.01, i % 3
from n join tTK_SetSubj on cast(left(acCode, 1) as int) = 1 + i * 7 % 9 and acSubject <> 'ŽUŽEK'

insert tSV_SetDocType (acDocType, acName, acWorkPlace, acFiscalDevice) values
    ('3000', 'Izdani račun', 'PE1', 'B1'),
    ('3100', 'Dobropis', 'PE1', 'B1'),
    ('3200', 'Maloprodajni račun', 'TRG1', 'B2'),
    ('3900', 'Avansni račun', 'PE1', 'B1')

GO
create table tSampleDocument (acKey char(13) not null primary key, acKeyView varchar(15) null, acDocType char(4) null,
    acSubject varchar(30) null, adDate datetime null, anAmount money null)
GO
insert tSampleDocument values
    ('2430000000001', '24-3000-000001', '3000', 'ALPINUM', '2024-01-08', 1240.50),
    ('2430000000002', '24-3000-000002', '3000', 'JAVOR', '2024-01-15', 86.20),
    ('2430000000003', '24-3000-000003', '3000', 'SOČA', '2024-02-02', 3410.00),
    ('2430000000004', '24-3000-000004', '3000', 'LIPA', '2024-03-11', 219.99),
    ('2431000000001', '24-3100-000001', '3100', 'JAVOR', '2024-01-22', -12.40),
    ('2439000000001', '24-3900-000001', '3900', 'GRIČ', '2024-02-19', 500.00)
GO

create table tSampleInvoice (
    acKey varchar(13) not null primary key, acDocType char(4), acSubject varchar(30), adDate datetime)
create table tSampleInvoiceItem (
    acKey varchar(13) not null, anNo int not null, acName nvarchar(40), anQty int, anPrice money,
    primary key (acKey, anNo))
GO

insert tSampleInvoice values
    ('24-101', '3000', 'BREZA', '20240304'),
    ('24-102', '3200', 'LIPA', '20240305'),
    ('24-103', '3000', 'ŽUŽEK', '20240311')

insert tSampleInvoiceItem values
    ('24-101', 1, N'Deska, hrastova', 24, 18.40),
    ('24-101', 2, N'Vijak, jeklen M6', 500, 0.12),
    ('24-101', 3, N'Lepilo za les, 5 kg', 2, 31.90),
    ('24-101', 4, N'Prevoz', 1, 45.00),
    ('24-102', 1, N'Miza, šestsedežna', 4, 289.00),
    ('24-102', 2, N'Stol, bukov', 24, 54.50),
    ('24-103', 1, N'Satnik, lipov', 200, 1.35)
