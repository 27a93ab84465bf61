<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>TrafficFormat</name>
    <message>
        <source>Time</source>
        <translation>时间</translation>
    </message>
    <message>
        <source>Slave</source>
        <translation>从站</translation>
    </message>
    <message>
        <source>Function</source>
        <translation>功能码</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>起始地址</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>值</translation>
    </message>
    <message>
        <source>TX hex</source>
        <translation>发送 (十六进制)</translation>
    </message>
    <message>
        <source>RX hex</source>
        <translation>接收 (十六进制)</translation>
    </message>
    <message>
        <source>Outcome</source>
        <translation>结果</translation>
    </message>
    <message>
        <source>ms</source>
        <translation>毫秒</translation>
    </message>
    <message>
        <source>%1  slave %2  fn %3  start %4  value %5  TX %6  RX %7  %8  %9</source>
        <translation>%1  从站 %2  功能码 %3  起始 %4  值 %5  TX %6  RX %7  %8  %9</translation>
    </message>
    <message>
        <source>%1 ms</source>
        <translation>%1 毫秒</translation>
    </message>
    <message>
        <source>answered</source>
        <translation>已应答</translation>
    </message>
    <message>
        <source>no answer</source>
        <translation>无应答</translation>
    </message>
    <message>
        <source>too few bytes</source>
        <translation>字节过少</translation>
    </message>
    <message>
        <source>too many bytes</source>
        <translation>字节过多</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>outcome, echo</comment>
        <translation>%1，%2</translation>
    </message>
    <message>
        <source>echo removed</source>
        <translation>已去除回显</translation>
    </message>
    <message>
        <source>wrong CRC</source>
        <translation>CRC 错误</translation>
    </message>
    <message>
        <source>exception</source>
        <translation>异常应答</translation>
    </message>
    <message>
        <source>answer from another slave</source>
        <translation>其他从站应答</translation>
    </message>
    <message>
        <source>answer does not repeat the write</source>
        <translation>应答与写入内容不符</translation>
    </message>
    <message>
        <source>%1 (+%2 bytes dropped)</source>
        <translation>%1（另有 %2 字节被丢弃）</translation>
    </message>
    <message>
        <source>port failed</source>
        <translation>端口故障</translation>
    </message>
    <message>
        <source>port opened again</source>
        <translation>端口已重新打开</translation>
    </message>
    <message>
        <source>refused: line busy</source>
        <translation>已拒绝：线路忙</translation>
    </message>
    <message>
        <source>refused: request does not fit the frame</source>
        <translation>已拒绝：请求超出帧范围</translation>
    </message>
    <message>
        <source>illegal function</source>
        <translation>非法功能码</translation>
    </message>
    <message>
        <source>illegal data address</source>
        <translation>非法数据地址</translation>
    </message>
    <message>
        <source>illegal data value</source>
        <translation>非法数据值</translation>
    </message>
    <message>
        <source>slave device failure</source>
        <translation>从站设备故障</translation>
    </message>
    <message>
        <source>exception %1</source>
        <translation>异常 %1</translation>
    </message>
    <message>
        <source>exception %1 (%2)</source>
        <translation>异常 %1 (%2)</translation>
    </message>
    <message>
        <source>answer from slave %1</source>
        <translation>从站 %1 应答</translation>
    </message>
</context>
</TS>
